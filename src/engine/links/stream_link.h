// An open file of the Basic file statements, as far as the engine needs one: to keep it by its number, and to move the
// bytes of a value for Get and Put.
#pragma once

#include <cstddef>

class OV_Stream {
public:
    // Closes the file.
    virtual ~OV_Stream() = default;

    virtual int number() const = 0;

    // Reads, or with `put` writes, at the current position of a Binary or Random file. False after an error.
    virtual bool transfer(bool put, void* buffer, std::size_t bytes) = 0;
};
