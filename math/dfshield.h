// Keeps the pending error away from a computation whose failure the caller
// expects and handles itself.
#pragma once

#include "dfloat.h"

// While the shield lives, the pending error starts empty; when it ends,
// whatever the computation recorded is dropped and the code pending before
// it is put back.
class DfPendingErrorShield
{
public:
    DfPendingErrorShield() : m_saved(dfloat_get_error()) {}
    ~DfPendingErrorShield()
    {
        dfloat_get_error();
        if (m_saved != NoNumberError)
            dfloat_set_error(m_saved);
    }
    DfPendingErrorShield(const DfPendingErrorShield &) = delete;
    DfPendingErrorShield &operator=(const DfPendingErrorShield &) = delete;

private:
    NumberError m_saved;
};
