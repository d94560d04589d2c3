// The global user definitions of the window layer (see globaldefinitions.h).
#include "globaldefinitions.h"

GlobalDefinitionNames &GlobalDefinitions::sharedNames()
{
    static GlobalDefinitionNames names;
    return names;
}
