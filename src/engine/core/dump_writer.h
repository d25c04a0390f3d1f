// Lays out a diagnostic dump: indented sections of "name=value" lines. A section is open for the life of
// its writer.
#pragma once

#include "engine/core/object.h"
#include "engine/core/strings.h"

class OV_DumpWriter {
public:
    OV_DumpWriter(OV_WStrBuf& out, std::wstring_view name) : out_(out) { section(name); }
    // A nested section.
    OV_DumpWriter(OV_DumpWriter& parent, std::wstring_view name) : out_(parent.out_), depth_(parent.depth_) {
        section(name);
    }
    OV_DumpWriter(const OV_DumpWriter&) = delete;
    OV_DumpWriter& operator=(const OV_DumpWriter&) = delete;
    ~OV_DumpWriter() { close(); }

    // Begins a line; the caller appends the value. A first field called "name" continues the heading.
    OV_WStrBuf& field(std::wstring_view name);
    void newline();
    // Ends the section before the writer goes.
    void close() noexcept;

    OV_WStrBuf& builder() { return out_; }

private:
    void section(std::wstring_view name);
    void beginLine(std::wstring_view name, wchar_t separator);
    bool isEmpty() const { return out_.size() == mark_; }

    OV_WStrBuf& out_;
    std::size_t mark_ = 0; // the builder's length after the heading
    std::size_t depth_ = 0;
    bool closed_ = false;
};

// A section with the dump of each object.
template <class List> void OV_DumpEach(OV_DumpWriter& parent, std::wstring_view name, const List& objects) {
    OV_DumpWriter section(parent, name);
    for (const auto& object : objects) OV_DumpObject(*object, section);
}

// A section with the name of each object.
template <class List> void OV_DumpIds(OV_DumpWriter& parent, std::wstring_view name, const List& objects) {
    OV_DumpWriter section(parent, name);
    for (const auto* object : objects) section.field(L"id").appendname(object);
}
