// The compiled form of one expression: postfix code for the evaluator's value
// stack with its constant and identifier pools, as one plain copyable value.
//
// The compiler produces a CompiledProgram from a token list; the executor
// runs one and the interpreted-text renderer reads one. A user function keeps
// the program of its body, so a stored function is run exactly like a line.
//
// Invariants:
// - Opcode::Type numbers 1 to 24 are a stored format (session files keep the
//   compiled bodies of user functions): never renumber them.
// - A program made by the compiler has every pool index inside its pool and
//   constantTexts parallel to constants. A program read from outside (a
//   session file) has no constant texts and is checked with canRun() before
//   it is run and with canRender() before it is rendered.
//
// Error discipline: nothing here fails or throws; the checks answer false.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "quantity.h"

// One compiled instruction: a plain copyable value.
class Opcode
{
public:
    // The numbers are stored in session files ("t" of an opcode object).
    enum Type {
        LoadConstant = 1,
        LoadIdentifier = 2,
        CallFunction = 3,
        MakeList = 4,
        Add = 5,
        Subtract = 6,
        Negate = 7,
        BitwiseNot = 8,
        Multiply = 9,
        Divide = 10,
        Power = 11,
        Factorial = 12,
        Modulo = 13,
        IntegerDivide = 14,
        ShiftLeft = 15,
        ShiftRight = 16,
        BitwiseAnd = 17,
        BitwiseOr = 18,
        Convert = 19,
        Percent = 20,
        Polar = 21,
        LoadUnit = 22,
        ApplyUnit = 23,
        DivideApplyUnit = 24,
    };
    static constexpr int FirstType = LoadConstant;
    static constexpr int LastType = DivideApplyUnit;

    Opcode() = default;
    Opcode(int type, int index = 0, const QString &text = QString())
        : type(type), index(index), text(text)
    {
    }

    bool operator==(const Opcode &other) const
    {
        return type == other.type && index == other.index && text == other.text;
    }
    bool operator!=(const Opcode &other) const { return !(*this == other); }

    int type = 0;
    // Pool position (LoadConstant, LoadIdentifier, LoadUnit), argument or
    // element count (CallFunction, MakeList), negation parity
    // (DivideApplyUnit); 0 for the others.
    int index = 0;
    // Argument source of summation/molmass/mass calls, conversion target.
    QString text;
};

// True when every opcode of stored code can be run and rendered safely: type
// 1 to 24; LoadConstant inside the constant pool; LoadIdentifier and LoadUnit
// inside the identifier pool; CallFunction and MakeList counts not negative
// and not above the code length; DivideApplyUnit parity 0 or 1.
bool isValidStoredCode(const QList<Opcode> &code, qsizetype constantCount,
                       qsizetype identifierCount);

// A compiled expression: a plain copyable value; an empty code list means
// that nothing has been compiled.
class CompiledProgram
{
public:
    bool isEmpty() const { return code.isEmpty(); }
    // The code is present and every index lies inside the pools the executor
    // reads (constants, identifiers).
    bool canRun() const
    {
        return !code.isEmpty() && isValidStoredCode(code, constants.size(), identifiers.size());
    }
    // Every index lies inside the pools the renderer reads (constant texts,
    // identifiers); an empty program renders to nothing and passes.
    bool canRender() const
    {
        return isValidStoredCode(code, constantTexts.size(), identifiers.size());
    }
    // Empties every part; a list held by no other program keeps its room.
    void clear()
    {
        code.clear();
        constants.clear();
        constantTexts.clear();
        identifiers.clear();
        implicitMultiplications.clear();
        interpretedText.clear();
    }

    // The postfix code.
    QList<Opcode> code;
    // Constant pool of the code.
    QList<Quantity> constants;
    // Source text of each constant, parallel to constants (empty for code
    // read from outside).
    QStringList constantTexts;
    // Identifier pool of the code (names and units).
    QStringList identifiers;
    // Positions in code of the multiplications that the compiler inserted
    // between adjacent operands.
    QSet<int> implicitMultiplications;
    // The expression as the compiler understood it; empty when not shown.
    QString interpretedText;
};
