/*
 * Connects something outside the script, an object or a box, to the sink that carries its events.
 * A sink on an object is connected as soon as it is attached, and setevents then chooses the
 * instance that handles the events; a sink on a box waits for hookevents, instance by instance.
 * Setting a new source, unbinding without a site and destruction all end in dropsink, which
 * disconnects before it releases.
 */
#include "engine/exec/extensions/ext.h"

#include "engine/core/dump_writer.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/links/host_link.h"
#include "ovb/interfaces.h"

OV_Ext::OV_Ext(OV_CodeImp& unit, OV_Project* owner, OV_Macrosite* site, OV_Macro* boundModule)
    : unit_(unit), owner_(owner), site_(site), themacro_(boundModule) {}

OV_Ext::~OV_Ext() { dropsink(); }

void OV_Ext::setbox(_Box* box) {
    // An extension that holds an object ignores the call entirely, so the object's sink stays
    // connected as well.
    if (disp_) return;
    dropsink();
    box_ = box;
}

void OV_Ext::setdisp(IDispatch* object) {
    if (box_) return;
    dropsink();
    // With the default interface the pointer is stored as given; only a different interfaceid_
    // costs a query.
    disp_ = interfaceid_ == IID_IDispatch ? ComPtr<IDispatch>(object) : QueryAs<IDispatch>(object, interfaceid_);
}

void OV_Ext::attachsink(OV_Sinkdisp* sink) {
    dropsink();
    sink_ = sink;
    // The events of a box are hooked for each instance, when that starts.
    if (sink_ && !box_ && !OV_SinkdispConnect(sink_, disp_.get(), nullptr)) dropsink();
}

void OV_Ext::ensuresink(const OV_Ext& source) {
    if (!sink_ && source.sink_) attachsink(OV_CloneSinkdisp(source.sink_));
}

void OV_Ext::dropsink() {
    // Clearing the member first means that a nested call during the disconnect finds no sink and
    // cannot release it twice.
    if (OV_Sinkdisp* sink = std::exchange(sink_, nullptr)) {
        OV_SinkdispDisconnect(sink);
        OV_SinkdispRelease(sink);
    }
}

void OV_Ext::setevents(OV_Macroobject* instance) {
    if (sink_) OV_SinkdispSetActive(sink_, instance);
}

void OV_Ext::hookevents(OV_Macroobject& instance, bool add) {
    if (box_ && sink_) OV_SinkdispNetEvents(sink_, instance, box_.get(), add);
}

void OV_Ext::unbind() {
    // An extension of a site keeps its sink and only loses the handling instance, so setevents can
    // switch it on again. One without a site gives the sink up.
    if (site_) {
        setevents(nullptr);
    } else {
        dropsink();
    }
    themacro_.reset();
}

void OV_Ext::dump(OV_DumpWriter& writer) {
    OV_DumpWriter section(writer, L"Ext");
    dumpfields(section);
}

void OV_Ext::dumpfields(OV_DumpWriter& section) const {
    section.field(L"project.id").appendname(owner_, L"(global)");
    section.field(L"macrosite.id").appendname(site_.get(), L"(global)");
    section.field(L"guid").appendguid(interfaceid_);
    section.field(L"disp").appenddispref(disp_.get());
    section.field(L"box").appendobjectref(box_.get());
    section.field(L"sinkdisp").appendpointer(sink_);
    section.field(L"themacro.id").appendname(themacro_.get(), L"(none)");
}

OV_ProjectExt::OV_ProjectExt(OV_Project& owner, OV_Project& other, ExtensionFlags flags)
    : OV_Ext(owner.codeimp(), &owner, nullptr, nullptr), other_(&other), flags_(flags) {}

OV_ProjectExt::~OV_ProjectExt() = default;

std::wstring_view OV_ProjectExt::getname() const { return other_->getname(); }

void OV_ProjectExt::dump(OV_DumpWriter& writer) {
    OV_DumpWriter section(writer, L"ProjectExt");
    section.field(L"name").append(getname());
}
