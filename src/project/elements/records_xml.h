// Lists of records that have attributes only.
#pragma once

#include <string_view>
#include <vector>

#include "base/load_budget.h"
#include "xml/attribute_table.h"

namespace orvi {

/// Adds a record for each child of that name, all of them paid for before the first is read.
template <class Record>
void ReadRecords(XmlNode parent, std::string_view name, AttributeTable<Record> table,
                 std::vector<Record>& records, LoadBudget& budget) {
    ReserveWithin(budget, name, records, CountChildren(parent, name));
    for (const XmlNode child : parent.Children()) {
        if (child.Is(name)) {
            ReadAttributes(child, table, records.emplace_back());
        }
    }
}

template <class Record>
void WriteRecords(XmlWriter& writer, std::string_view name, AttributeTable<Record> table,
                  const std::vector<Record>& records) {
    for (const Record& record : records) {
        writer.Element(name, [&] { WriteAttributes(writer, table, record); });
    }
}

}  // namespace orvi
