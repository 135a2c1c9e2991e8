/*
 * Writes a slot through the running game's SQLManager, so a ServiceManager must exist.
 */
#include "core/SaveSlot.h"

#include "core/SQLManager.h"
#include "core/ServiceManager.h"

namespace torvane {

template <class T>
void SaveSlot<T>::save() const {
    ServiceManager::getInstance()->sqlManager->save(*this);
}

// A slot of a further type links only with its own line here.
template void SaveSlot<int>::save() const;
template void SaveSlot<bool>::save() const;
template void SaveSlot<float>::save() const;
template void SaveSlot<std::int64_t>::save() const;
template void SaveSlot<std::string>::save() const;

} // namespace torvane
