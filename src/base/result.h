// Failures that end an operation from deep inside it.
#pragma once

#include <exception>
#include <new>

#include "orvi/types.h"

namespace orvi {

/// Ends the running interface operation, which returns the code.
class ResultError : public std::exception {
public:
    explicit ResultError(HRESULT code) : m_code(code) {}

    HRESULT Code() const { return m_code; }
    const char* what() const noexcept override { return "the operation failed"; }

private:
    HRESULT m_code;
};

/// Runs an operation and turns whatever it throws into a result code.
template <class Operation>
HRESULT Guarded(Operation&& operation) noexcept {
    try {
        return operation();
    } catch (const ResultError& error) {
        return error.Code();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

}  // namespace orvi
