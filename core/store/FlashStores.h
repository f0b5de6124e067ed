// The two Flash Player stores: where they are and the domain level each is walked with.
#pragma once

#include <string>
#include <vector>

#include "store/TFlashStore.h"

// The shared-object store: site folders one level below the root.
std::string SharedObjectStoreRoot();
inline constexpr int SharedObjectStoreLevel = 1;

// The settings store: site folders ("#" + host) directly in the root.
std::string SettingsStoreRoot();
inline constexpr int SettingsStoreLevel = 0;

// The settings store as the View command reaches it.
std::string ViewSettingsStoreFolder();

// Both roots, shared-object store first.
std::vector<std::string> StoreRoots();

// Both stores, in the order of StoreRoots, with their domain levels.
std::vector<TFlashStore> DefaultStores();

// True when root is a folder that the walk and the deletion use: no link (and, on
// Windows, no other reparse point) between the user's home or application-data folder
// and the root, the root itself included.
bool StoreRootUsable(const std::string& root);
