#pragma once

class Store;

// Creates every missing saved key with its first-run value. Each block tests its own guard
// and writes only when the guard is missing, so a store that lacks a late key receives just
// that key and no existing value is touched. A key that is there but whose value cannot be
// read as its kind starts again from its first-run value, alone.
void WriteFirstRunDefaults(Store& store);
