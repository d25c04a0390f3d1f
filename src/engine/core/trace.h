// A trace scope brackets one operation in the execution trace and carries its detail lines. Tracing is almost always
// off, so a disabled scope costs one test and builds no text.
#pragma once

#include "engine/core/exec_context.h"
#include "engine/core/object.h"

#include <optional>
#include <string_view>

// What happens to the object of an event line.
enum class TraceEvent : int { Add, Remove, Connect, Disconnect, Advise, Unadvise };

class [[nodiscard]] OV_TraceScope {
public:
    // *Name("project>object|arguments"). An empty name disables the scope.
    OV_TraceScope(OV_CodeImp& unit, std::wstring_view name, const OV_* object = nullptr,
                  std::wstring_view arguments = {})
        : unit_(unit) {
        if (OV_Context(unit).trace.scopes() && !name.empty()) [[unlikely]]
            open(name, object, arguments);
    }
    // *Name object.member
    static OV_TraceScope forobject(OV_CodeImp& unit, std::wstring_view name, const OV_* object,
                                   const OV_* member = nullptr) {
        return OV_TraceScope(ForObject{}, unit, name, object, member);
    }
    OV_TraceScope(const OV_TraceScope&) = delete;
    OV_TraceScope& operator=(const OV_TraceScope&) = delete;
    ~OV_TraceScope() {
        if (enabled_) [[unlikely]]
            close();
    }

    bool enabled() const { return enabled_; }
    // The lines that follow are results.
    void beginresult() { kind_ = TraceLine::Result; }

    // Each writes one line: the label, directly followed by the value.
    void write(std::wstring_view label, std::wstring_view text = {}) const {
        if (enabled_) emit(label, text);
    }
    void writenumber(std::wstring_view label, std::int64_t number) const {
        if (enabled_) emit(label, std::to_wstring(number));
    }
    void linebool(std::wstring_view label, bool flag) const { write(label, flag ? L"True" : L"False"); }
    void lineptr(std::wstring_view label, const void* pointer) const {
        if (enabled_) emitpointer(label, pointer);
    }
    void lineguid(std::wstring_view label, const GUID& guid) const {
        if (enabled_) emitguid(label, guid);
    }

    // Event lines: the word for what happens, then the object.
    void event(TraceEvent what, std::wstring_view text) const;
    void handler(TraceEvent what, const void* address, std::wstring_view name) const;
    void sink(TraceEvent what, const void* address, std::optional<std::int32_t> handlerCount = {}) const;

private:
    struct ForObject {};
    OV_TraceScope(ForObject, OV_CodeImp& unit, std::wstring_view name, const OV_* object, const OV_* member)
        : unit_(unit) {
        if (OV_Context(unit).trace.scopes() && !name.empty()) [[unlikely]]
            openforobject(name, object, member);
    }

    void open(std::wstring_view name, const OV_* object, std::wstring_view arguments);
    void openforobject(std::wstring_view name, const OV_* object, const OV_* member);
    void begin(std::wstring_view line);
    void close() noexcept;
    void emit(std::wstring_view label, std::wstring_view text) const;
    void emitpointer(std::wstring_view label, const void* pointer) const;
    void emitguid(std::wstring_view label, const GUID& guid) const;

    OV_CodeImp& unit_;
    OV_TraceScope* previous_ = nullptr;
    TraceLine kind_ = TraceLine::Detail;
    bool enabled_ = false;
};

// One line for an argument of a handler call. Index -1 is the assigned value; without a procedure it is the result.
void OV_TraceArgument(OV_CodeImp& unit, TraceLine kind, const OV_Block* procedure, int index, const VARIANT& value);
// Before the call (TraceLine::Detail) every argument, after it those that the call may have changed.
void OV_TraceArguments(OV_CodeImp& unit, TraceLine kind, const OV_Block& procedure, const DISPPARAMS& arguments);
