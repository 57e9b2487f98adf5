// Owners of what the system opens. For this layer only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <dirent.h>
#include <unistd.h>

namespace orvi {

class Descriptor {
public:
    explicit Descriptor(int number = -1) : m_number(number) {}
    Descriptor(Descriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}
    ~Descriptor() { Close(); }

    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(m_number, other.m_number);
        return *this;
    }

    /// Some file systems tell only here that a write failed.
    bool Close() { return m_number >= 0 && close(std::exchange(m_number, -1)) == 0; }

    int Get() const { return m_number; }
    explicit operator bool() const { return m_number >= 0; }

private:
    int m_number;
};

/// Calls `visit` with every `dirent` of a folder but "." and "..".
template <class Visit>
void ForEachEntry(const std::string& nativeFolder, Visit visit) {
    const auto closeFolder = [](DIR* stream) { closedir(stream); };
    const std::unique_ptr<DIR, decltype(closeFolder)> stream(opendir(nativeFolder.c_str()), closeFolder);
    if (!stream) {
        return;
    }
    while (const dirent* entry = readdir(stream.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            visit(*entry);
        }
    }
}

}  // namespace orvi
