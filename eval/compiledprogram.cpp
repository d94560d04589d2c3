// The check of compiled code read from outside.
#include "compiledprogram.h"

// Stops at the first opcode that fails; empty code passes, which is why canRun() tests for it
// separately. The caller chooses the pool size: canRun() passes the constants, canRender() their
// texts.
bool isValidStoredCode(const QList<Opcode> &code, qsizetype constantCount,
                       qsizetype identifierCount)
{
    Q_ASSERT(constantCount >= 0 && identifierCount >= 0);
    for (const Opcode &op : code) {
        // The type is a plain int and may hold any number, so the range is tested before the
        // switch.
        if (op.type < Opcode::FirstType || op.type > Opcode::LastType)
            return false;
        switch (op.type) {
        case Opcode::LoadConstant:
            if (op.index < 0 || op.index >= constantCount)
                return false;
            break;
        case Opcode::LoadIdentifier:
        case Opcode::LoadUnit:
            // With two identifiers only 0 and 1 pass; an empty pool refuses every load.
            if (op.index < 0 || op.index >= identifierCount)
                return false;
            break;
        case Opcode::CallFunction:
        case Opcode::MakeList:
            // A count can never exceed the number of values the code pushes.
            if (op.index < 0 || op.index > code.size())
                return false;
            break;
        case Opcode::DivideApplyUnit:
            if (op.index != 0 && op.index != 1)
                return false;
            break;
        default:
            break;
        }
    }
    return true;
}
