// The global user definitions of the window layer (see globaldefinitions.h).
#include "globaldefinitions.h"

GlobalDefinitionNames &GlobalDefinitions::sharedNames()
{
    return DefinitionStore::processRegistry();
}
