#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace orvi::standin {

/// Owns the copies that the pointers of a record reach. Each is an allocation of its exact size, so that the
/// sanitizers catch a reader who runs past its end.
class Arena {
public:
    /// Points `data` at a copy of its `count` elements. Null stays null.
    template <class T>
    void Keep(T*& data, std::size_t count) {
        if (data != nullptr) {
            data = static_cast<T*>(Copy(data, count * sizeof(T)));
        }
    }

    void Keep(void*& data, std::size_t size) {
        if (data != nullptr) {
            data = Copy(data, size);
        }
    }

    template <class Char>
    void KeepText(const Char*& text) {
        if (text != nullptr) {
            Keep(text, std::char_traits<Char>::length(text) + 1);
        }
    }

private:
    void* Copy(const void* data, std::size_t size) {
        m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        return std::memcpy(m_blocks.back().get(), data, size);
    }

    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
};

}  // namespace orvi::standin
