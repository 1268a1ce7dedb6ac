#include "progress/first_run.h"

#include "progress/saved_keys.h"

namespace {

void WriteBlock(Store& store, KeyBlock block) {
  for (const SavedKey& key : SavedKeys()) {
    if (key.block == block) store.Set(key.name, key.FirstRunValue());
  }
}

}  // namespace

void WriteFirstRunDefaults(Store& store) {
  if (!store.Has(keys::kReactLevel)) WriteBlock(store, KeyBlock::kProgress);
  for (const SavedKey& key : SavedKeys()) {
    if (key.block == KeyBlock::kOwn && !store.Has(key.name))
      store.Set(key.name, key.FirstRunValue());
  }
  if (!store.Has(keys::kStatsInfo)) WriteBlock(store, KeyBlock::kStatistics);
}
