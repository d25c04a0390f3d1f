// A run-time error is data: a record in the code unit and a pending bit that the step machine looks at between steps.
#pragma once

#include "base/com_ptr.h"
#include "engine/core/error_codes.h"
#include "engine/core/error_channel.h"

#include <cstdint>
#include <string>
#include <string_view>

class OV_DumpWriter;

// The help topic of the engine's own errors.
inline constexpr std::uint32_t kErrorHelpContext = 5;

// What the Err object shows.
struct ErrorDetails {
    Error code = Error::None;
    std::wstring text; // may end with CR LF and a call-stack line
    std::uint32_t context = 0;
    std::wstring helpfile;
    std::wstring source;
    ComPtr<IUnknown> ex; // the error as a boxed .NET exception
};

// The unit's current error for as long as this record lives. It starts as a copy of the record before it, so that an
// error inside a nested evaluation or call never overwrites the outer one.
class Errorstate : public ErrorDetails {
public:
    explicit Errorstate(ErrorChannel& channel);
    Errorstate(const Errorstate&) = delete;
    Errorstate& operator=(const Errorstate&) = delete;
    ~Errorstate();

    // Without a text the error gets the message of its number.
    void set(Error number, std::wstring_view errorSource, std::wstring_view description, std::wstring_view helpFile,
             std::uint32_t helpContext, IUnknown* exception);
    void clear();
    bool isclear() const {
        return code == Error::None && context == 0 && text.empty() && helpfile.empty() && source.empty() && !ex;
    }
    void dump(OV_DumpWriter& parent) const;

    std::uint32_t lastdllerror = 0;

private:
    ErrorChannel& channel_;
    Errorstate* previous_;
};

// What the host reads after an error.
struct Errorreport {
    static constexpr int kUnknownOffset = -1;

    std::wstring errordesc;
    std::wstring errorfile; // the module's name
    std::uint32_t errorhelpcontext = 0;
    std::wstring errorhelpfile;
    std::wstring errorline;
    int errorlinenum = 0;
    Error errornumber = Error::None;
    int erroroffset = kUnknownOffset; // no error, no place in a line
    std::wstring errorsource;

    void dump(OV_DumpWriter& parent) const;
};
