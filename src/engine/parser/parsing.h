// The compile context of one module. It lives from the module's creation until its bodies are compiled, and holds the
// settings that may be given once and the lists of what the module declares. Modules that use each other are compiled
// in turns, so the unit's one parser is pointed at a context for the length of each pass.
#pragma once

#include "engine/core/containers.h"
#include "engine/core/holders.h"
#include "engine/core/type_id.h"
#include "engine/parser/block.h"
#include "engine/parser/declaration_kinds.h"
#include "engine/parser/scanner.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class CodeArena;
class OV_Block;
class OV_Macro;
class OV_Parse;
class OV_Project;
class OV_UserBlock;
class OV_Var;

class Parsing {
public:
    Parsing(OV_CodeImp& unit, OV_Macro& macro, std::wstring source);
    Parsing(const Parsing&) = delete;
    Parsing& operator=(const Parsing&) = delete;
    ~Parsing();

    OV_CodeImp& unit() const { return unit_; }
    OV_Macro& macro() const { return macro_; }
    OV_Project* project() const;
    OV_Parse& parser() const;
    CodeArena& arena() const;
    std::wstring_view source() const { return source_; }
    bool isclassmodule() const;
    void dump(OV_DumpWriter& parent) const;

    // Points the parser at the start of the module's text, and takes it away again; see ParsePass.
    void beginparse();
    void endparse();
    // Lets go of the types that the module declared, when no compiled module has taken them over.
    void release();

    // Settings

    Language language() const { return language_; }
    void setlanguage(Language language);
    void setoptionbase(int base);
    int getoptionbase();
    void setoptionexplicit(bool on) { optionexplicit_ = on; }
    bool getoptionexplicit() const;
    // False when the letter is not A to Z or has its type already.
    bool setdeftype(wchar_t letter, TypeId type);
    TypeId deftype(wchar_t letter) const;
    // `member` is a procedure or a variable.
    void setdefaultproperty(OV_& member);
    OV_* defaultproperty() const { return defaultproperty_; }

    // Filing declarations

    // Every block that a module-level line makes, in source order.
    void addblock(OV_Block& block) { blocks_.append(&block); }
    // A module-level Dim with something to run, for the module's initialiser.
    void adddimblock(OV_Stmt& statement, int line);
    // Enters a module-level name: a variable, a constant, an enum member, an alias.
    void addvariable(OV_& symbol);
    // A Declare or Delegate.
    void adddeclare(OV_Block& block) { addvariable(block); }
    // A procedure or property part; the first of its name also becomes a module-level name.
    void adduserblock(OV_UserBlock& block);
    // Files a variable or constant by its scope.
    void adddeclaration(OV_Var& var);
    // Takes over the reference that the type was made with.
    void addtype(OV_Type& type);
    // Answers the event's index.
    int addevent(OV_Block& event);
    void addnamelessline(int line) { namelesslines_.push_back(line); }
    // Keeps a .NET type alive as long as the module names it.
    void holdnettype(OV_Type& type);

    // Lookups

    OV_* findname(std::wstring_view name, Token token, Lookup mode);
    // Among the module's own names.
    OV_* findvariablebyname(std::wstring_view name) const { return names_.find(name); }
    OV_Type* findtypeinmodule(std::wstring_view name) const;
    OV_Type* findtypebyname(std::wstring_view name) const;
    int eventcount() const { return static_cast<int>(events_.size()); }
    OV_Block* findevent(std::wstring_view name) const;

    // What the compiled module is built from

    PtrArray<OV_Block>& blocks() { return blocks_; }
    PtrArray<OV_>& names() { return names_; }
    PtrArray<OV_Block>& events() { return events_; }
    PtrArray<OV_UserBlock>& userblocks() { return userblocks_; }
    // The compiled module takes the references over by emptying these two lists.
    PtrArray<OV_Type>& types() { return types_; }
    PtrArray<OV_Type>& nettypes() { return nettypes_; }
    // Module-level and Static variables and constants, in order of declaration.
    PtrArray<OV_Var>& declarations() { return declarations_; }
    const std::vector<int>& namelesslines() const { return namelesslines_; }
    const std::vector<OV_Stmt*>& initstatements() const { return initstatements_; }

    int atlinenum_ = 0; // where the declarations start
    OV_Block* versionblock_ = nullptr;
    OV_UserBlock* initializeuserblock_ = nullptr;
    OV_UserBlock* terminateuserblock_ = nullptr;
    int trydepth_ = 0;
    int withdepth_ = 0;

private:
    OV_* resolve(std::wstring_view name, Token token);

    OV_CodeImp& unit_;
    OV_Macro& macro_;
    std::wstring source_;

    Language language_ = Language::Classic;
    bool languagechanged_ = false;
    std::optional<Language> savelanguage_;
    // The pass that this one has interrupted, when a host callback loads a module in the middle of it.
    Parsing* outer_ = nullptr;
    Scanner::Position outerPosition_;
    std::optional<int> optionbase_;
    std::optional<bool> optionexplicit_;
    std::array<TypeId, 26> deftypes_{};
    OV_* defaultproperty_ = nullptr;

    PtrArray<OV_Block> blocks_;
    PtrArray<OV_> names_;
    PtrArray<OV_Block> events_;
    PtrArray<OV_UserBlock> userblocks_;
    PtrArray<OV_Type> types_;
    PtrArray<OV_Type> nettypes_;
    PtrArray<OV_Var> declarations_;
    std::vector<int> namelesslines_;
    std::vector<OV_Stmt*> initstatements_;
};

// A type that a module declares, whether it is compiled or still compiling.
OV_Type* FindTypeInModule(OV_Macro& module, std::wstring_view name);
// The module's own class, one of its types, or a public one of a module that it uses or that is loaded.
OV_Type* FindTypeFromModule(OV_Macro& module, std::wstring_view name);

// One pass over a module's text.
class ParsePass {
public:
    explicit ParsePass(Parsing& context) : context_(context) { context_.beginparse(); }
    ParsePass(const ParsePass&) = delete;
    ParsePass& operator=(const ParsePass&) = delete;
    ~ParsePass() { context_.endparse(); }

private:
    Parsing& context_;
};
