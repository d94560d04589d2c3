// Where a JSON array or object ends, found without parsing it: brackets are
// counted outside strings, strings skipped whole, as the session reader
// splits a session file (rawhistory.cpp). The text may come in pieces (a
// file read a block at a time), and long runs are taken 64 bytes a step
// with the processor's vector compares.
//
// Invariants: the answer is the one a byte-by-byte reading gives: a
// backslash inside a string makes the next byte part of the string, a
// backslash outside strings is an ordinary byte; brackets are counted, not
// paired ("[}" is a value); nesting deeper than the limit given is refused.
// Error discipline: nothing throws; a value that does not end (yet) or is
// nested too deep is reported through the step's answer.
#pragma once

#include <QtGlobal>

class JsonValueEnd
{
public:
    // What a piece of text did to the value.
    enum Step : int {
        Continues = -1, // the value goes on past the piece
        TooDeep = -2,   // nested deeper than the limit: refused
    };

    // A scan of the value whose first byte, '[' or '{', comes first in the
    // first piece fed; nesting deeper than maxDepth is refused.
    explicit JsonValueEnd(int maxDepth) : m_maxDepth(maxDepth) { Q_ASSERT(maxDepth > 0); }

    // Takes the next size bytes of the text: one past the value's last byte
    // as an index into data when it ends within them, else a Step. Not to be
    // fed again once it answered an end or TooDeep.
    qsizetype feed(const char *data, qsizetype size);

private:
    // What one byte did.
    enum class ByteOutcome { Inside, Ended, TooDeep };
    ByteOutcome takeByte(char c);
    // Takes whole 64-byte blocks from data[0, size) with vector compares,
    // up to one that holds a backslash: the number of bytes taken. When the
    // value ends or goes too deep within a block, *stop is set (one past its
    // end as an index into data, or TooDeep) and the bytes before that
    // block are answered.
    qsizetype takeBlocks(const char *data, qsizetype size, qsizetype *stop);

    int m_maxDepth;
    int m_depth = 0;
    bool m_inString = false;
    bool m_escaped = false;
    bool m_done = false;
};
