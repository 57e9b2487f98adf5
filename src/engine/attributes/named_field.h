// A table of named fields says how a record of the engine is stored. It serves both directions.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "base/name.h"

namespace orvi {

/// `Pointer` is a variant of pointers to the types that the stored form knows.
template <class Record, class Pointer>
struct NamedField {
    Name name;
    Pointer (*in)(Record&);
};

/// Names a member in a table.
template <auto Member, class Record, class Pointer>
Pointer At(Record& record) {
    return &(record.*Member);
}

/// Names an element of an array member.
template <auto Member, std::size_t Index, class Record, class Pointer>
Pointer AtElement(Record& record) {
    return &(record.*Member)[Index];
}

/// The row of exactly that name, or null. These tables have a handful of rows.
template <class Row, std::size_t N>
const Row* FindRow(const Row (&table)[N], TextView name) {
    const Row* row = std::ranges::find_if(table, [name](const Row& each) { return each.name == name; });
    return row != std::end(table) ? row : nullptr;
}

}  // namespace orvi
