// Query: named questions about the engine, each answered with a set of keys.
#include "base/safe_array.h"
#include "base/this_module.h"
#include "engine/core/strings.h"
#include "engine/core/process_services.h"
#include "engine/types/proc/call_frame.h"
#include "host/handlers/factories.h"
#include "host/unit/code.h"
#include "interop/startup.h"
#include "ovb/automation.h"

struct OV_Code::QueryCommand {
    std::wstring_view name;
    std::wstring_view arguments;
    std::wstring_view description;
    void (OV_Code::*handler)(_Result& result, std::span<const VARIANT> arguments);
};

namespace {

template <class T> void Put(_Result& result, std::wstring_view key, T value) {
    result.put_Item(Variant(key), Variant(value));
}
constexpr auto& OV_ResultPutBool = Put<bool>;
constexpr auto& OV_ResultPutLong = Put<long>;
constexpr auto& OV_ResultPutText = Put<std::wstring_view>;

// Every result counts its "Text" item.
bool HasKeys(_Result& result) {
    short count = 0;
    return SUCCEEDED(result.get_Count(&count)) && count > 1;
}

// Empty when the value has no such form.
Variant Converted(const VARIANT& value, VARTYPE type) {
    Variant copy;
    if (FAILED(copy.copyIndirectFrom(value)) || FAILED(copy.changeType(type))) copy.clear();
    return copy;
}

std::wstring TextOf(const VARIANT& value) {
    const Variant text = Converted(value, VT_BSTR);
    return std::wstring(text.vt == VT_BSTR ? BstrView(text.bstrVal) : L"");
}

bool IsSet(OV_CodeImp& unit, Option option) { return unit.option(option, kQueryOption) == 1; }

// The others are actions, or say again what a listed one says.
bool IsListed(Option option) {
    constexpr std::array unlisted{Option::ExtensionCacheFill, Option::StoreUnicode, Option::DefaultClassic,
                                  Option::DefaultCom, Option::DefaultNet};
    return std::ranges::find(unlisted, option) == unlisted.end();
}

} // namespace

std::span<const OV_Code::QueryCommand> OV_Code::querycommands() {
    static constexpr QueryCommand commands[] = {
        {L"?", L"", L"List all commands", &OV_Code::queryhelp},
        {L"Feature", L"FeatureName [Value]", L"Get/set a feature setting", &OV_Code::queryfeature},
        {L"Features", L"", L"List all feature settings", &OV_Code::queryfeatures},
        {L"GetStack", L"", L"Get the stack", &OV_Code::querygetstack},
        {L"GetSystemInfo", L"", L"Get the system information", &OV_Code::getsysteminfo},
    };
    return commands;
}

// A leading "+" asks for the result even when the command has nothing to say.
HRESULT OV_Code::Query(BSTR commandText, SAFEARRAY** arguments, _Result** result) {
    return standard(__func__, result, [&] {
        std::wstring_view text = BstrView(commandText);
        const bool keep = text.starts_with(L'+');
        if (keep) text.remove_prefix(1);
        ComPtr<_Result> answer = OV_CreateResult(text.empty() ? L"?" : text, arguments ? *arguments : nullptr);
        if (answer && !querydispatch(*answer) && !keep) answer.reset();
        return answer;
    });
}

bool OV_Code::querydispatch(_Result& result) {
    const auto find = [](std::wstring_view name) -> const QueryCommand* {
        for (const QueryCommand& entry : querycommands())
            if (OV_SameName(entry.name, name)) return &entry;
        return nullptr;
    };
    Bstr name;
    if (FAILED(result.get_QueryCommand(name.put()))) return false;
    if (const QueryCommand* topic = name.view().starts_with(L'?') ? find(name.view().substr(1)) : nullptr) {
        OV_ResultPutText(result, L"Command", topic->name);
        OV_ResultPutText(result, L"Args", topic->arguments);
        OV_ResultPutText(result, L"Description", topic->description);
        return true;
    }

    const QueryCommand* entry = find(name.view());
    SafeArray values;
    if (!entry || FAILED(result.get_QueryArgs(values.put()))) return false;
    const SafeArrayAccess<const VARIANT> arguments(values.get());
    if (values && (values.get()->cDims != 1 || !arguments)) return false;
    (this->*entry->handler)(result, arguments.span());
    return HasKeys(result);
}

void OV_Code::queryhelp(_Result& result, std::span<const VARIANT>) {
    std::wstring names;
    for (const QueryCommand& entry : querycommands()) names.append(names.empty() ? L"" : L" ").append(entry.name);
    OV_ResultPutText(result, L"Commands", names);
}

void OV_Code::queryfeature(_Result& result, std::span<const VARIANT> arguments) {
    if (arguments.empty() || arguments.size() > 2) return;
    const std::wstring name = TextOf(arguments[0]);
    int index = 0;
    while (OV_OptionName(Option(index)) && !OV_SameName(OV_OptionName(Option(index)), name)) ++index;
    const auto option = Option(index);
    if (option == Option::Unknown) return;

    if (arguments.size() == 2) {
        const std::optional<bool> value = OV_ParseBool(TextOf(arguments[1]));
        if (!value) return;
        imp_.option(option, *value);
    }
    OV_ResultPutBool(result, L"Value", IsSet(imp_, option));
}

void OV_Code::queryfeatures(_Result& result, std::span<const VARIANT>) {
    for (int index = 0; Option(index) != Option::Unknown; ++index) {
        const auto option = Option(index);
        if (IsListed(option)) OV_ResultPutBool(result, OV_OptionName(option), IsSet(imp_, option));
    }
}

void OV_Code::querygetstack(_Result& result, std::span<const VARIANT> arguments) {
    long count = imp_.stackdepth;
    if (!arguments.empty()) {
        const Variant limit = Converted(arguments[0], VT_I4);
        if (limit.vt != VT_I4) return;
        count = std::min(count, limit.lVal);
    }
    OV_ResultPutLong(result, L"Depth", imp_.stackdepth);
    const OV_UserBlockHelp* call = imp_.currentframe();
    for (int level = 0; call && level < count; ++level, call = call->previous()) {
        // "[" module "|" ...
        std::wstring frame = imp_.frametext(*call);
        const std::size_t bar = frame.find(L'|');
        if (!frame.starts_with(L'[') || bar == frame.npos) continue;
        if (frame[1] == L'?') frame.replace(1, bar - 1, imp_.getmacrocaption(frame.substr(1, bar - 1)));
        OV_ResultPutText(result, L"Caller[" + std::to_wstring(level) + L"]", frame);
    }
}

void OV_Code::getsysteminfo(_Result& result, std::span<const VARIANT>) {
    OV_ResultPutText(result, L"DataFolder", OV_DataFolder());
    OV_ResultPutText(result, L"DllFile", ModulePath(ThisModule()));
    OV_ResultPutText(result, L"HelpFile", imp_.helpfile());
    OV_ResultPutText(result, L"LocalizedWith", ModulePath(OA_NlsGetInstance()));
    OV_ResultPutText(result, L"Version", OV_VersionText());
    Bstr netVersion(L"(none)");
    if (!netutil_ || SUCCEEDED(netutil_->get_Version(netVersion.put())))
        OV_ResultPutText(result, L"NetVersion", netVersion.view());
}
