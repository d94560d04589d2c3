#include "lookalike.h"

QString replaceLookalikeUnitCharacters(QString text)
{
    for (QChar &c : text) {
        switch (c.unicode()) {
        case 0x2126: c = QChar(0x03A9); break;
        case 0x03BC: c = QChar(0x00B5); break;
        case 0x00BA:
        case 0x02DA: c = QChar(0x00B0); break;
        default: break;
        }
    }
    return text;
}
