// The dispatch objects that stand for module instances before COM callers. The host layer makes them.
#pragma once

#include "base/class_table.h"
#include "base/com_object.h"

class OV_CodeImp;
class OV_Macro;
class OV_Macroobject;
class OV_Type;
class OV_UserBlock;
struct _Box;

enum class ModuleInstanceKind : int {
    Delegate = -3, // stands for one procedure of the instance
    Own = -2,      // of an instance that the engine already holds
    Created = -1,  // of an instance that has just been created
    Default = 0,
    New = 1, // of a further instance of the same module
};

// Answered for the unit's private id `engineobject`, and by a script delegate for `delegate` too.
struct EngineObject : IDispatch {
    // Null once the unit has gone.
    virtual OV_CodeImp* codeimp() = 0;
    // Null once the object has been cut loose.
    virtual OV_Macroobject* macroobject() = 0;
    // Null unless it is a delegate.
    virtual OV_UserBlock* procedure() = 0;
    // Where a delegate keeps what the managed helper has made for it.
    virtual ComPtr<_Box>& netdelegates() = 0;
};
// It has no public id but that of IDispatch.
__CRT_UUID_DECL(EngineObject, 0x00020400, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46)

// What the engine may know of such an object. It is recognised by its function table, so that a script can call
// another script's object without QueryInterface, a lock or IDispatch.
class InstanceDispatch : public ComObject<EngineObject> {
public:
    // Null unless the object, which may be null, is one of this unit's. No reference is added.
    static InstanceDispatch* from(const OV_CodeImp& unit, IUnknown* object) {
        if (!ClassTable<InstanceDispatch>::holds(object)) return nullptr;
        auto* dispatch = static_cast<InstanceDispatch*>(static_cast<IDispatch*>(object));
        return dispatch->unit_ == &unit ? dispatch : nullptr;
    }

    OV_Macroobject* macroobject() final { return instance_; }
    OV_UserBlock* procedure() final { return key_; }

protected:
    InstanceDispatch(const OV_CodeImp& unit, OV_Macroobject& instance, OV_UserBlock* key)
        : unit_(&unit), instance_(&instance), key_(key) {}
    // For the constructor of the one class that derives from this.
    void announcetable() { ClassTable<InstanceDispatch>::learn(unknown()); }

    const OV_CodeImp* const unit_; // only ever compared
    OV_Macroobject* instance_;
    OV_UserBlock* const key_;
};

// The instance behind an object of this unit that is no delegate; otherwise null.
inline OV_Macroobject* OV_InstanceFromDisp(const OV_CodeImp& unit, IUnknown* object) {
    InstanceDispatch* dispatch = InstanceDispatch::from(unit, object);
    return dispatch && !dispatch->procedure() ? dispatch->macroobject() : nullptr;
}

// Null on failure.
ComPtr<IDispatch> OV_GetModuleInstance(OV_Macroobject& instance, ModuleInstanceKind kind, OV_UserBlock* key = nullptr);
// The object of an instance that New has just created, as the kind Created gives it. Handed, it takes over the caller's
// execution reference to the instance, whether or not it is made.
ComPtr<IDispatch> OV_NewModuleInstance(OV_Macroobject& instance, bool handed);
// Cuts such an object loose: it takes itself out of the instance's `macrodisp` or `delegates`, and lets go of it.
void OV_DetachModuleInstance(IDispatch& dispatch);
// Releases the managed delegate that was made for a script delegate.
void OV_ReleaseNetDelegates(IDispatch& delegate);

// Called as a procedure's body is about to be compiled: binds it to the prototype, if any, that its module's macrosite
// or project has under its fullnametext. Raises when the two do not fit.
void OV_BindProcedure(OV_UserBlock& procedure);
// The module's code is about to go.
void OV_UnbindProcedures(OV_Macro& module);

// The interface through which objects of a class raise their events; null when there is none.
ComPtr<ITypeInfo> OV_ObjectTypeInfo(OV_CodeImp& unit, OV_Type& type);

struct SinkHandler {
    OV_UserBlock* procedure = nullptr;
    OV_Macroobject* instance = nullptr;
};

// The script procedure that handles an event, when the sink is one of this unit's own; otherwise no procedure.
SinkHandler OV_SinkHandlerFromDisp(OV_CodeImp& unit, IDispatch& sink, DISPID event);
