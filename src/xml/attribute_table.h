// One table describes the attributes of an element, for its reader and its writer alike:
//
//     constexpr Attribute<Scene> kSceneAttributes[] = {
//         {"ID", &Scene::m_nId},
//         {"GAIN", &Scene::m_fGain, Form::Fixed},
//         {"NAME", &Scene::m_szName, Form::ReadOnly},
//         {"DATASIZE", "DATA", &Scene::m_data},
//         {"KIND", ReadKind, WriteKind},
//     };
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/number_text.h"
#include "base/text.h"
#include "base/unicode.h"
#include "xml/buffer_attributes.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

/// How a field is written. Plain is by its type: "%d", "%u", "%g", "TRUE" or "FALSE", or the text itself.
enum class Form {
    Plain,
    Signed,    ///< an unsigned field as "%d"
    Fixed,     ///< a floating-point field as "%f"
    ReadOnly,  ///< not at all
};

template <class Record>
struct Attribute {
    /// A row with a rule of its own. Either function may be null.
    struct Rule {
        void (*read)(Record& record, std::string_view value);
        void (*write)(const Record& record, std::string_view name, XmlWriter& writer);
    };

    /// A row for two attributes: the size of a block, and the block.
    struct Buffer {
        std::string_view sizeName;
        Bytes Record::*field;
    };

    template <class Field, class Owner>
    constexpr Attribute(std::string_view attributeName, Field Owner::*field, Form textForm = Form::Plain)
        : name(attributeName), target(static_cast<Field Record::*>(field)), form(textForm) {}

    constexpr Attribute(std::string_view attributeName, decltype(Rule::read) read, decltype(Rule::write) write)
        : name(attributeName), target(Rule{read, write}) {}

    constexpr Attribute(std::string_view sizeName, std::string_view dataName, Bytes Record::*field)
        : name(dataName), target(Buffer{sizeName, field}) {}

    std::string_view name;
    std::variant<Rule, Buffer, bool Record::*, std::int32_t Record::*, std::uint32_t Record::*,
                 std::int64_t Record::*, float Record::*, double Record::*, Text Record::*, FieldText Record::*,
                 std::optional<Text> Record::*, char16_t (Record::*)[kFieldSize]>
        target;
    Form form = Form::Plain;
};

template <class Record>
using AttributeTable = std::type_identity_t<std::span<const Attribute<Record>>>;

namespace detail {

template <class Field>
void ReadValue(Field& field, std::string_view value) {
    if constexpr (std::same_as<Field, bool>) {
        field = value == "TRUE";
    } else if constexpr (std::integral<Field>) {
        field = static_cast<Field>(ParseInt64(value));
    } else if constexpr (std::same_as<Field, float>) {
        field = ParseFloat(value);
    } else if constexpr (std::same_as<Field, double>) {
        field = ParseDouble(value);
    } else if constexpr (std::is_array_v<Field>) {
        WriteField(field, FromUtf8(value));
    } else {
        field = FromUtf8(value);
    }
}

template <class Field>
void WriteValue(const Field& field, std::string_view name, Form form, XmlWriter& writer) {
    if constexpr (std::same_as<Field, bool>) {
        writer.FlagAttribute(name, field);
    } else if constexpr (std::integral<Field>) {
        if (form == Form::Signed) {
            writer.SetNumericAttribute(name, static_cast<std::make_signed_t<Field>>(field));
        } else {
            writer.SetNumericAttribute(name, field);
        }
    } else if constexpr (std::floating_point<Field>) {
        writer.Attribute(name, form == Form::Fixed ? FixedText(field) : GeneralText(field));
    } else if constexpr (std::is_array_v<Field>) {
        writer.Attribute(name, ReadField(field));
    } else if constexpr (std::same_as<Field, std::optional<Text>>) {
        if (field) {
            writer.Attribute(name, *field);
        }
    } else {
        writer.Attribute(name, field);
    }
}

template <class Record>
void ReadAttribute(const Attribute<Record>& row, std::string_view value, Record& record) {
    std::visit(
        [&](auto target) {
            if constexpr (std::is_member_pointer_v<decltype(target)>) {
                ReadValue(record.*target, value);
            } else if constexpr (std::same_as<decltype(target), typename Attribute<Record>::Rule>) {
                if (target.read != nullptr) {
                    target.read(record, value);
                }
            }
        },
        row.target);
}

}  // namespace detail

/// Takes the attributes in document order. Names match without regard to case; unknown ones are ignored.
template <class Record>
void ReadAttributes(XmlNode element, AttributeTable<Record> table, Record& record) {
    for (const XmlAttribute attribute : element.Attributes()) {
        const std::string_view name = attribute.Name();
        for (const Attribute<Record>& row : table) {
            if (name.size() == row.name.size() && EqualsNoCase(name, row.name)) {
                detail::ReadAttribute(row, attribute.Value(), record);
                break;
            }
        }
    }
    // A block is decoded once, in however many spellings its attribute is repeated.
    for (const Attribute<Record>& row : table) {
        if (const auto* buffer = std::get_if<typename Attribute<Record>::Buffer>(&row.target)) {
            record.*buffer->field = ReadBuffer(element, {buffer->sizeName, row.name});
        }
    }
}

/// Writes the attributes in the order of the table.
template <class Record>
void WriteAttributes(XmlWriter& writer, AttributeTable<Record> table, const Record& record) {
    for (const Attribute<Record>& row : table) {
        if (row.form == Form::ReadOnly) {
            continue;
        }
        std::visit(
            [&](auto target) {
                if constexpr (std::is_member_pointer_v<decltype(target)>) {
                    detail::WriteValue(record.*target, row.name, row.form, writer);
                } else if constexpr (std::same_as<decltype(target), typename Attribute<Record>::Buffer>) {
                    WriteBuffer(writer, {target.sizeName, row.name}, record.*target.field);
                } else if (target.write != nullptr) {
                    target.write(record, row.name, writer);
                }
            },
            row.target);
    }
}

}  // namespace orvi
