#include "progress/first_run.h"

#include "progress/saved_keys.h"

namespace {

void WriteBlock(Store& store, KeyBlock block) {
  for (const SavedKey& key : SavedKeys()) {
    if (key.block == block) store.Set(key.name, key.FirstRunValue());
  }
}

// A key that is there but holds no value of its kind (its stored value could not be read)
// starts again from its first-run value; every other key keeps what it holds.
bool HoldsItsKind(const Store& store, const SavedKey& key) {
  const Store::Value* value = store.Find(key.name);
  return value && value->index() == key.FirstRunValue().index();
}

}  // namespace

void WriteFirstRunDefaults(Store& store) {
  // Every key of a first run goes to the backend in one pass.
  const HeldWrites together(store);
  if (!store.Has(keys::kReactLevel)) WriteBlock(store, KeyBlock::kProgress);
  for (const SavedKey& key : SavedKeys()) {
    if (key.block == KeyBlock::kOwn && !store.Has(key.name))
      store.Set(key.name, key.FirstRunValue());
  }
  if (!store.Has(keys::kStatsInfo)) WriteBlock(store, KeyBlock::kStatistics);
  for (const SavedKey& key : SavedKeys()) {
    if (store.Has(key.name) && !HoldsItsKind(store, key)) store.Set(key.name, key.FirstRunValue());
  }
}
