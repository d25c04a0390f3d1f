// The measurements that have no twin in Lua: what a host pays to use the engine, how time grows with the work,
// and how much memory it takes. Prints the rows of a Markdown table. The argument is a size; 100 is the full run.
#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/variant.h"
#include "ovb/code_unit.h"
#include "ovb/interfaces.h"

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

int size = 100;

void Require(bool succeeded, const char* what) {
    if (succeeded) return;
    std::fprintf(stderr, "host_bench: %s failed\n", what);
    std::exit(1);
}

constexpr int kRuns = 5;

template <class Work> double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The median of several runs, in seconds.
template <class Work> double Time(Work work) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) times.push_back(Seconds(work));
    return Median(std::move(times));
}

// "N.NN times", or a word that the work took too little time to stand out from the cost of starting it.
std::string Ratio(double time, double against) {
    constexpr double kShortest = 0.001;
    if (time < kShortest || against < kShortest) return "too little work to tell";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f times", time / against);
    return text;
}

PROCESS_MEMORY_COUNTERS Memory() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

void WriteModule(const char* name, const std::string& text) { std::ofstream(name) << text; }

class Unit {
public:
    Unit() : unit_(ComPtr<_CodeUnit>::adopt(CU_CreateCodeUnitW(L""))) { Require(bool(unit_), "creating a code unit"); }
    ~Unit() { CU_Shutdown(get()); }
    _CodeUnit* get() const { return unit_.get(); }

    void run(const char* module, int count) {
        Require(CU_RunFileA(get(), (module + (' ' + std::to_string(count))).c_str()) && !CU_ErrorNumber(get()), module);
    }

private:
    ComPtr<_CodeUnit> unit_;
};

// `body` runs as Main, with the count in n.
void WriteMain(const std::string& body) {
    WriteModule("main.bas", "'#Language \"OVB-COM\"\n'#Uses \"node.cls\"\n"
                            "Function Twice(s As String) As String\nTwice = s & s\nEnd Function\n"
                            "Sub Main\nDim i As Long, k As Long, n As Long, s As String, o As Object, c As Node\n"
                            "n = CLng(Command)\n" +
                                body + "\nEnd Sub\n");
}

HRESULT CallByName(IDispatch& object, const wchar_t* name, VARIANT& argument) {
    DISPID member = 0;
    auto* names = const_cast<wchar_t*>(name);
    object.GetIDsOfNames(IID_NULL, &names, 1, kEnglishUS, &member);
    DISPPARAMS arguments{&argument, nullptr, 1, 0};
    Variant result;
    return object.Invoke(member, IID_NULL, kEnglishUS, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &arguments, &result,
                         nullptr, nullptr);
}

void LateBoundCalls() {
    const int count = size * 1000;
    CLSID dictionaryClass{};
    ComPtr<IDispatch> dictionary;
    CLSIDFromProgID(L"Scripting.Dictionary", &dictionaryClass);
    CoCreateInstance(dictionaryClass, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, dictionary.putVoid());
    Require(bool(dictionary), "creating a dictionary");
    const double native = Time([&] {
        for (int i = 0; i < count; ++i) {
            Variant key(i);
            Require(SUCCEEDED(CallByName(*dictionary, L"Exists", key)), "Exists");
        }
    });
    WriteMain("Set o = CreateObject(\"Scripting.Dictionary\")\nFor i = 1 To n\nIf o.Exists(i) Then k = k + 1\nNext");
    Unit unit;
    const double script = Time([&] { unit.run("main.bas", count); }) - Time([&] { unit.run("main.bas", 0); });
    std::printf("| A late-bound COM call, against the same from C++ | %s |\n", Ratio(script, native).c_str());
}

void HandlerCalls() {
    const int count = size * 1000;
    Unit unit;
    const auto handler = ComPtr<_Handler>::adopt(CU_CreateHandlerW(unit.get(), L"Sub Add(ByVal n As Long)"));
    Require(handler && CU_LoadW(unit.get(), L"small.bas"), "loading a handler");
    const double time = Time([&] {
        for (int i = 0; i < count; ++i) {
            Variant argument(1);
            DISPPARAMS arguments{&argument, nullptr, 1, 0};
            constexpr DISPID kCall = 1;
            Require(SUCCEEDED(handler->Invoke(kCall, IID_NULL, kEnglishUS, DISPATCH_METHOD, &arguments, nullptr,
                                              nullptr, nullptr)),
                    "calling a handler");
        }
    });
    std::printf("| A host calling a handler | %.2f us |\n", time / count * 1e6);
}

void CodeUnits() {
    const int count = size * 10;
    const Unit first;
    std::printf("| Creating and ending a code unit | %.0f us |\n", Time([&] {
                                                                       for (int i = 0; i < size; ++i) Unit unit;
                                                                   }) / size *
                                                                       1e6);
    const double before = static_cast<double>(Memory().WorkingSetSize);
    const auto units = std::make_unique<Unit[]>(count);
    for (int i = 0; i < count; ++i) Require(CU_LoadW(units[i].get(), L"small.bas"), "loading a module");
    std::printf("| Memory of each of %d code units with a module loaded | %.0f KB |\n", count,
                (static_cast<double>(Memory().WorkingSetSize) - before) / count / 1024);
}

// How much longer ten times the work takes.
struct Growth {
    double once = 0;    // the median time of the work once, in seconds
    double tenfold = 0; // the median time of ten times the work, in seconds
    double ratio = 0;   // the median of the rounds' ratios
};

// `time(false)` times the work once, `time(true)` ten times the work. The two take turns round after round and each
// round gives its own ratio, so that a change in the machine's load falls on both sizes of a round alike, and one
// slow moment cannot make linear growth look otherwise.
template <class TimeWork> Growth Grow(TimeWork time) {
    std::vector<double> once, tenfold, ratios;
    for (int run = 0; run < kRuns; ++run) {
        once.push_back(time(false));
        tenfold.push_back(time(true));
        ratios.push_back(once.back() > 0 ? tenfold.back() / once.back() : 0);
    }
    return {Median(once), Median(tenfold), Median(ratios)};
}

void PrintGrowth(const char* what, const Growth& growth) {
    std::printf("| Ten times the %s | %s |\n", what, Ratio(growth.once * growth.ratio, growth.once).c_str());
}

// Writes a module of many Functions that call F0.
void WriteProcedures(const char* name, int procedures) {
    std::string text;
    for (int i = 0; i < procedures; ++i) {
        const std::string procedure = "F" + std::to_string(i);
        text += "Function " + procedure + "(a As Long, s As String) As Long\nDim i As Long\nFor i = 1 To a\n" +
                "If i Mod 2 = 0 Then\ns = s & Mid$(s, i, 1)\nElse\n" + procedure +
                " = F0(i, s) + Len(s)\nEnd If\nNext\nEnd Function\n";
    }
    WriteModule(name, text);
}

void Compiling() {
    constexpr int kLinesPerProcedure = 10;
    WriteProcedures("few.bas", size * 10);
    WriteProcedures("many.bas", size * 100);
    const Unit few, many;
    const auto compile = [](const Unit& unit, const wchar_t* module) {
        return Seconds([&] { Require(CU_SyntaxCheckW(unit.get(), module), "compiling"); });
    };
    const Growth growth =
        Grow([&](bool tenfold) { return tenfold ? compile(many, L"many.bas") : compile(few, L"few.bas"); });
    std::printf("| Compiling | %.0f lines/s |\n", size * 100 * kLinesPerProcedure / growth.tenfold);
    PrintGrowth("source lines", growth);
}

void Scaling(const char* what, int count, const char* body) {
    WriteMain(body);
    Unit unit;
    const auto time = [&](int n) { return Seconds([&] { unit.run("main.bas", n); }); };
    // Each timing less that of starting the module with nothing to do, taken just before it.
    PrintGrowth(what, Grow([&](bool tenfold) {
                    const double start = time(0);
                    return time(tenfold ? count * 10 : count) - start;
                }));
}

void PeakMemory() {
    WriteMain("For i = 1 To n\ns = Twice(CStr(i))\nSet c = New Node\nc.Text = s\nNext");
    Unit unit;
    unit.run("main.bas", size * 1000);
    const double before = static_cast<double>(Memory().PeakWorkingSetSize);
    unit.run("main.bas", size * 100000);
    std::printf("| Growth of peak memory over 100 times the rounds | %.0f KB |\n",
                (static_cast<double>(Memory().PeakWorkingSetSize) - before) / 1024);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) size = std::atoi(argv[1]);
    OleInitialize(nullptr);
    WriteModule("node.cls", "VERSION 1.0 CLASS\nAttribute VB_Name = \"Node\"\nPublic Text As String\n");
    WriteModule("small.bas", "Dim total As Long\nSub Add(ByVal n As Long)\ntotal = total + n\nEnd Sub\n");

    PeakMemory(); // first, before anything else has raised the peak
    LateBoundCalls();
    HandlerCalls();
    CodeUnits();
    Compiling();
    Scaling("appends", size * 20000, "For i = 1 To n\ns = s & CStr(i Mod 10)\nNext");
    Scaling("characters scanned with Mid", size * 30000,
            "s = Space$(n)\nFor i = 1 To Len(s)\nIf Mid$(s, i, 1) = \"x\" Then k = k + 1\nNext");
    Scaling("objects created and released", size * 500,
            "Dim a() As Node\nReDim a(n)\nFor i = 1 To n\nSet a(i) = New Node\nNext");
    // Each run deletes its file, so that no run pays for discarding the larger file of the one before it.
    Scaling(
        "lines written and read", size * 500,
        "Open \"lines.txt\" For Output As #1\nFor i = 1 To n\nPrint #1, \"line\"; i\nNext\nClose #1\n"
        "Open \"lines.txt\" For Input As #1\nDo Until EOF(1)\nLine Input #1, s\nLoop\nClose #1\nKill \"lines.txt\"");
    OleUninitialize();
}
