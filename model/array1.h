// A fixed array indexed from 1, as the program-wide record's arrays are.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace kelpo {

// Keeps N items in a zero-based std::array and shifts each index down by one after a range check,
// so that 1 to N are valid and anything else throws std::out_of_range. Items start
// value-initialised, and range loops visit them in index order.
template <class T, int N>
class Array1 {
public:
    static constexpr int Lower = 1;
    static constexpr int Upper = N;

    T& operator[](int i) { return items_.at(check(i)); }
    const T& operator[](int i) const { return items_.at(check(i)); }
    T& operator()(int i) { return (*this)[i]; }
    const T& operator()(int i) const { return (*this)[i]; }

    static constexpr int size() { return N; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::size_t check(int i)
    {
        if (i < 1 || i > N)
            throw std::out_of_range("Array1 index out of bounds");
        // Index 1 becomes position 0 and index N position N - 1.
        return static_cast<std::size_t>(i - 1);
    }
    std::array<T, N> items_{};
};

} // namespace kelpo
