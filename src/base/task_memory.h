// Memory that crosses the library's border: it is made with malloc and given back with free.
#pragma once

#include <cstdlib>
#include <memory>

namespace orvi {

struct TaskMemoryDeleter {
    void operator()(void* memory) const { std::free(memory); }
};

template <class T>
using TaskMemory = std::unique_ptr<T, TaskMemoryDeleter>;

/// `count` zeroed items; empty when memory is short.
template <class T>
TaskMemory<T> AllocateTaskMemory(std::size_t count) {
    return TaskMemory<T>(static_cast<T*>(std::calloc(count, sizeof(T))));
}

}  // namespace orvi
