#include "framework/ServiceLocator.h"

#include "engine/core/Engine.h"

namespace Kestrune {
namespace {

struct Marks {
    using Table = std::map<const void*, InjectAttribute*>;
    std::shared_ptr<Table> byAddress = std::make_shared<Table>();
};

} // namespace

InjectAttribute::InjectAttribute() : _marks(Singleton<Marks>().byAddress) {
    _marks->emplace(this, this);
}

InjectAttribute::~InjectAttribute() {
    _marks->erase(this);
}

IServiceLocator& ServiceLocator::Instance() {
    return Singleton<ServiceLocator>();
}

ServiceLocator::~ServiceLocator() {
    _services.clear();
    while (!_owned.empty())
        _owned.pop_back();
}

void ServiceLocator::Register(std::string_view name, std::shared_ptr<void> service, TypedPointer pointer) {
    _owned.push_back(std::move(service));
    _services.insert_or_assign(name, Entry{std::move(pointer), {}});
}

void* ServiceLocator::Lookup(std::string_view name, std::type_index type, Caster cast) {
    const auto found = _services.find(name);
    if (found == _services.end())
        throw std::logic_error("Cannot find the requested service: " + std::string(name));
    void*& service = found->second.casts[type];
    if (!service)
        service = cast(found->second.pointer);
    return service;
}

void IServiceLocator::FillMarksWithin(const void* object, std::size_t size) {
    const Marks::Table& marks = *Singleton<Marks>().byAddress;
    const auto end = marks.lower_bound(static_cast<const std::byte*>(object) + size);
    for (auto mark = marks.lower_bound(object); mark != end; ++mark)
        mark->second->Fill(*this);
}

} // namespace Kestrune
