#include "base/name.h"

#include "base/unicode.h"

namespace orvi {

Name NamePool::Intern(std::string_view utf8) {
    auto entry = m_namesByUtf8.find(utf8);
    if (entry == m_namesByUtf8.end()) {
        entry = m_namesByUtf8.emplace(utf8, Intern(FromUtf8(utf8))).first;
    }
    return entry->second;
}

Name NamePool::Intern(TextView text) {
    auto entry = m_names.find(text);
    if (entry == m_names.end()) {
        entry = m_names.emplace(text).first;
    }
    Name name;
    name.m_text = *entry;
    return name;
}

}  // namespace orvi
