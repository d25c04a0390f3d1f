// The three passes over a module's text.
#include "engine/core/errors.h"
#include "engine/core/memory.h"
#include "engine/exec/modules/compile.h"
#include "engine/exec/modules/compile_step.h"
#include "engine/exec/modules/macro_imp.h"
#include "engine/core/modules/project.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/parser/version_header.h"
#include "engine/types/proc/user_block.h"

namespace {

// While names are still being declared, a name that is unknown now may be known a line later.
class DeclarationPass {
public:
    explicit DeclarationPass(OV_Macro& module) : module_(module), bound_(module.macrosite()) { keepMisses(false); }
    DeclarationPass(const DeclarationPass&) = delete;
    ~DeclarationPass() { keepMisses(true); }

private:
    void keepMisses(bool keep) {
        module_.project().keepmisses(keep);
        module_.keepmisses(keep);
    }

    OV_Macro& module_;
    ExtensionLock bound_;
};

bool CanGoOn(const OV_Parse& parser) { return !parser.errorlimitreached() && !OV_RaiseIfOutOfMemory(); }

// Below the error limit the following passes still run, to find more errors.
LoadResult ResultOf(const OV_Parse& parser) {
    return parser.errorlimitreached() ? LoadResult::SyntaxErrors : LoadResult::Okay;
}

void ParseModuleLines(Parsing& context, PassState state) {
    OV_Parse& parser = context.parser();
    const bool firstPass = state != PassState::Second;
    parser.skiptoline(context.atlinenum_);
    while (!parser.atend() && CanGoOn(parser)) {
        OV_Block* block = parser.parsemoduledecl(state);
        if (firstPass && state == PassState::Second) return;
        if (block) {
            context.addblock(*block);
        } else if (!parser.nextline()) {
            return;
        }
    }
}

// A procedure that the engine calls by itself: a Sub without parameters, of the given access.
OV_UserBlock* CheckSpecial(OV_Parse& parser, OV_UserBlock* block, bool mustBePublic) {
    if (!block) return nullptr;
    Error error = Error::None;
    if (block->hasresult() || block->isproperty() || block->ispublic() != mustBePublic) {
        error = mustBePublic ? Error::ExpectingPublicSub : Error::ExpectingPrivateSub;
    } else if (block->argcount() > 0) {
        error = Error::UnexpectedParameters;
    }
    if (error == Error::None) return block;
    parser.skiptoline(block->firstline());
    OV_RaiseErrorText(error, block->getname());
    return nullptr;
}

// <VB_Name>_Initialize; without it, the form that the editor writes from the header word: Class_Initialize.
OV_UserBlock* FindClassEvent(Parsing& context, std::wstring_view suffix) {
    const auto find = [&](std::wstring_view name) { return context.userblocks().find(OV_WStr::concat(name, suffix)); };
    if (OV_UserBlock* named = find(context.macro().macroobjectname()))
        return CheckSpecial(context.parser(), named, false);
    OV_UserBlock* generic = find(context.versionblock_->getname());
    const bool fits =
        generic && generic->kind() == ProcedureKind::Sub && !generic->ispublic() && generic->argcount() == 0;
    return fits ? generic : nullptr;
}

void BindSpecialProcedures(Parsing& context) {
    const OV_Macro& module = context.macro();
    if (module.isclasslike()) {
        context.initializeuserblock_ = FindClassEvent(context, L"_Initialize");
        context.terminateuserblock_ = FindClassEvent(context, L"_Terminate");
        return;
    }
    OV_UserBlock* main = context.userblocks().find(L"Main");
    const bool started = module.macrokind() == MacroKind::AutoUnload;
    if (started && !main) OV_RaiseError(Error::MainNotDefined);
    if (started || (main && !main->ispublic()))
        context.initializeuserblock_ = CheckSpecial(context.parser(), main, started);
}

// The module-level declarations that have something to run; null without any.
OV_UserBlock* ParseInitializers(Parsing& context) {
    if (context.namelesslines().empty()) return nullptr;
    OV_Parse& parser = context.parser();
    auto* block = parser.make<OV_NonameSubUserBlock>(context.macro(), parser.maketext(OV_NonameSubUserBlock::kInitName),
                                                     context.initstatements(), context.namelesslines());
    block->parsebody(parser);
    return block;
}

} // namespace

LoadResult OV_ParseDeclarations1(OV_Macro& module) {
    CompileStep step(module, L"ParseDeclarations1");
    Parsing& context = *module.parsing();
    OV_Parse& parser = context.parser();
    const DeclarationPass declaring(module);
    {
        const ParsePass pass(context);
        if (module.language() == Language::Net) module.admitnet();
        OV_VersionBlock* header = OV_VersionBlock::parse(parser);
        if (!header) return step.finish(LoadResult::SyntaxErrors);
        context.versionblock_ = header;
        context.addblock(*header);
        context.atlinenum_ = header->lastline() + 1;
    }
    const ParsePass pass(context);
    ParseModuleLines(context, PassState::TopOfFile);
    return step.finish(ResultOf(parser));
}

LoadResult OV_ParseDeclarations2(OV_Macro& module) {
    CompileStep step(module, L"ParseDeclarations2");
    Parsing& context = *module.parsing();
    const DeclarationPass declaring(module);
    const ParsePass pass(context);
    ParseModuleLines(context, PassState::Second);
    if (CanGoOn(context.parser())) BindSpecialProcedures(context);
    return step.finish(ResultOf(context.parser()));
}

LoadResult OV_ParseDefinitions(OV_Macro& module) {
    CompileStep step(module, L"ParseDefinitions");
    Parsing& context = *module.parsing();
    OV_Parse& parser = context.parser();
    if (!CanGoOn(parser)) return step.finish(LoadResult::SyntaxErrors);
    {
        const ExtensionLock bound(module.macrosite());
        for (OV_Var* variable : context.declarations()) variable->bindevents();
        const ParsePass pass(context);
        for (std::size_t i = 0; i < context.userblocks().size() && CanGoOn(parser); ++i) {
            OV_UserBlock& block = *context.userblocks()[i];
            if (step.enabled()) step.write(block.fullnametext(true));
            block.parsebody(parser);
        }
        if (parser.errorcount() > 0) return step.finish(LoadResult::SyntaxErrors);

        OV_UserBlock* initializers = ParseInitializers(context);
        VarLayout layout;
        layout.layout({}, context.declarations().items());
        if (parser.errorcount() > 0) return step.finish(LoadResult::SyntaxErrors);
        OV_MacroImp* code = parser.make<OV_MacroImp>(context, initializers);
        code->layout = std::move(layout);
        module.setimp(code);
    }
    module.endcompile();
    return step.finish(LoadResult::Okay);
}
