// The global user definitions of the window layer: the one registry of
// global names that every session a window builds honours.
//
// Invariants: the registry lives as long as the process; it is the same
// object for every window. Errors: none; nothing throws. GUI thread only.
#pragma once

#include "definitionstore.h"

class GlobalDefinitions
{
public:
    // The registry of global names every window session is built with
    // (new Session(&GlobalDefinitions::sharedNames())).
    static GlobalDefinitionNames &sharedNames();
};
