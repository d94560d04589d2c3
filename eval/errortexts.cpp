// The texts of failed evaluations: operator and evaluator failures by error
// code, and failed built-in function calls behind the function's identifier.
#include "evaluator.h"

#include "functionrepo.h"
#include "numbererror.h"

// Hands the value back unchanged, so a call can be wrapped around an operator's result; the only
// effect is what setMathErrorTextOf does to errorText.
Quantity Evaluator::setMathErrorText(Quantity value)
{
    setMathErrorTextOf(value.error());
    return value;
}

// Writes errorText only where a case has a text to give. A code without one, the no-error code
// included, leaves errorText as it was, so a successful operation does not wipe the text of an
// earlier failure, while a later failure with a text replaces it.
void Evaluator::setMathErrorTextOf(int code)
{
    // Placeholders of a function being defined produce some of these codes;
    // a definition is not refused for them.
    const bool defining = functionAssignment;
    // Narrower than defining: a function defined with an empty argument list has no placeholders,
    // so for it the logic-range, integer-range and undefined cases below still set their texts,
    // while the NaN and dimension cases stay silent.
    const bool definingWithArguments = functionAssignment && !functionArguments.isEmpty();
    switch (code) {
    case NumberErrorNanOperand:
        if (!defining)
            errorText = tr("cannot operate on a NaN");
        break;
    case NumberErrorEvalUnstable:
        errorText = tr("Computation aborted - encountered numerical instability");
        break;
    case NumberErrorUnderflow:
        errorText = tr("underflow - tiny result is out of Quarkulator's number range");
        break;
    case NumberErrorOverflow:
        errorText = tr("overflow - huge result is out of Quarkulator's number range");
        break;
    case NumberErrorZeroDivide:
        // No guard here: a definition gets this text too, as it does for the other cases without a
        // condition.
        errorText = tr("division by zero");
        break;
    case NumberErrorOutOfLogicRange:
        if (!definingWithArguments)
            errorText = tr("overflow - logic result exceeds maximum of 256 bits");
        break;
    case NumberErrorEvalBreak:
        if (!definingWithArguments)
            errorText = tr("overflow - integer result exceeds maximum limit for integers");
        break;
    case NumberErrorTooExpensive:
        errorText = tr("too time consuming - computation was rejected");
        break;
    case NumberErrorDimensionMismatch:
        if (!defining)
            errorText = tr("dimension mismatch - quantities with different dimensions cannot be "
                           "compared, added, etc.");
        break;
    case NumberErrorDimensionless:
        errorText = tr("invalid dimension - operation might require dimensionless arguments");
        break;
    case NumberErrorUndefined:
        if (!definingWithArguments)
            errorText = tr("operation is not defined for these arguments");
        break;
    // NumberErrorOutOfDomain ends here as well; unreportedFailureText has the wording for it.
    default:
        break;
    }
}

QString Evaluator::functionErrorText(const Function &function)
{
    return functionErrorText(function, function.error());
}

// Works from the code alone: unlike setMathErrorTextOf it returns the text instead of storing it,
// and takes no account of a definition in progress.
QString Evaluator::functionErrorText(const Function &function, int code)
{
    // An empty string means no failure. Without this test the no-error code would reach the
    // default case and come back as "error".
    if (code == NoNumberError)
        return QString();
    QString message;
    switch (code) {
    case NumberErrorNanOperand:
        message = tr("does not take NaN as an argument");
        break;
    case NumberErrorEvalUnstable:
        message = tr("Computation aborted - encountered numerical instability");
        break;
    case NumberErrorUnderflow:
        message = tr("underflow - tiny result is out of Quarkulator's number range");
        break;
    case NumberErrorOverflow:
        message = tr("overflow - huge result is out of Quarkulator's number range");
        break;
    case NumberErrorZeroDivide:
        message = tr("division by zero");
        break;
    case NumberErrorOutOfDomain:
        message = tr("undefined for argument domain");
        break;
    case NumberErrorOutOfLogicRange:
        message = tr("overflow - logic result exceeds maximum of 256 bits");
        break;
    case NumberErrorEvalBreak:
        message = tr("result out of range");
        break;
    // These four share one text, so a caller that must tell them apart has to look at the code,
    // not the message.
    case NumberErrorNoOperand:
    case NumberErrorInvalidPrecision:
    case NumberErrorInvalidParam:
    case NumberErrorBadBase:
        message = tr("internal error, please report a bug");
        break;
    case NumberErrorTooExpensive:
        message = tr("computation too expensive");
        break;
    case NumberErrorWrongArgCount:
        message = tr("wrong number of arguments");
        break;
    case NumberErrorDimensionMismatch:
        message = tr("dimension mismatch - quantities with different dimensions cannot be "
                     "compared, added, etc.");
        break;
    case NumberErrorDimensionless:
        message = tr("invalid dimension - function might require dimensionless arguments");
        break;
    // Keeps the result non-empty for every code other than NoNumberError, even one added later
    // without a case of its own.
    default:
        message = tr("error");
        break;
    }
    // The whole text first, then the identifier, so that a "%" in the
    // message is never taken for a place marker.
    return (QStringLiteral("<b>%1</b>: ") + message).arg(function.identifier());
}

// Covers codes that setMathErrorTextOf passes over in silence. There is no empty result for
// NoNumberError here, so call it only once the evaluation is known to have failed.
QString Evaluator::unreportedFailureText(int code)
{
    if (code == NumberErrorOutOfDomain)
        return tr("undefined for argument domain");
    return tr("error");
}
