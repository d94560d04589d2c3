// Linear-algebra built-ins on the list and matrix values of Quantity.
//
// Elements are dimensionless numbers (lists and matrices hold no others), so
// sums that start from the integer 0 never mix dimensions. All arithmetic
// goes through the Quantity operators, so complex elements take the same
// path. The one-argument functions report every argument error, a wrong
// count included, as 6; dot and cross answer a wrong count with 21.
//
// The elimination functions (det, inv, rank) take a pivot as zero when it is
// exactly zero or, relative to the terms that went into its row, below the
// engine's precision: a pivot that is only the rounding residue of a
// cancellation (rows (1/3, 1) and (1, 3)) would otherwise make a singular
// matrix look regular, while rows of very different sizes stay apart.
#include "builtins.h"

#include <utility>

#include "builtinhelpers.h"
#include "functionrepo.h"
#include "quantitymath.h"

using namespace BuiltinHelpers;

namespace {

typedef QList<QList<Quantity>> Rows;

bool isSquareMatrix(const Quantity &q)
{
    return q.isMatrix() && q.rows() == q.columns();
}

RealNumber magnitude(const Quantity &e, const EngineContext &engine)
{
    return QuantityMath::abs(e, engine).numericValue().re;
}

// The rows under elimination with, for each row, the size of the largest
// term that went into it: the original elements, then |f| times the scale of
// every row subtracted f times. An element that cancels down to below 10^-75
// of its row's scale (the engine keeps 81 digits) is rounding residue, not a
// value, and counts as zero. Row operations keep the scales in step and
// work under the engine context of the call.
class Elimination
{
public:
    Elimination(const Rows &rows, const EngineContext &engine) : a(rows), engine(engine)
    {
        for (const QList<Quantity> &row : rows) {
            RealNumber largest(0);
            for (const Quantity &e : row) {
                const RealNumber m = magnitude(e, engine);
                if (!m.isNan() && largest < m)
                    largest = m;
            }
            m_scale.append(largest);
        }
    }

    bool isNegligible(qsizetype row, qsizetype column) const
    {
        const Quantity &e = a.at(row).at(column);
        if (e.isZero())
            return true;
        const RealNumber m = magnitude(e, engine);
        return !m.isNan() && !(m_scale.at(row) * m_tolerance < m);
    }

    // The first row from `from` on whose element in column c is not
    // negligible; -1 when there is none.
    qsizetype pivotRow(qsizetype from, qsizetype column) const
    {
        for (qsizetype k = from; k < a.size(); ++k)
            if (!isNegligible(k, column))
                return k;
        return -1;
    }

    void swapRows(qsizetype i, qsizetype j)
    {
        std::swap(a[i], a[j]);
        std::swap(m_scale[i], m_scale[j]);
    }

    // Row r divided by s from column `from` on (s taken by value: it may be an
    // element of that row).
    void divideRow(qsizetype r, const Quantity s, qsizetype from)
    {
        for (qsizetype c = from; c < a.at(r).size(); ++c)
            a[r][c] = a.at(r).at(c).dividedBy(s, engine);
        const RealNumber m = magnitude(s, engine);
        if (!m.isNan() && !m.isZero())
            m_scale[r] = m_scale.at(r) / m;
    }

    // Row l minus f times row r, from column `from` on (f by value, as above).
    void subtractRow(qsizetype l, const Quantity f, qsizetype r, qsizetype from)
    {
        for (qsizetype c = from; c < a.at(l).size(); ++c)
            a[l][c] = a.at(l).at(c).minus(f.times(a.at(r).at(c), engine), engine);
        const RealNumber term = magnitude(f, engine) * m_scale.at(r);
        if (!term.isNan() && m_scale.at(l) < term)
            m_scale[l] = term;
    }

    Rows a;
    const EngineContext engine;

private:
    QList<RealNumber> m_scale;
    const RealNumber m_tolerance{"1e-75"};
};

// Covariance (or correlation) matrix of the columns; rows are observations.
Quantity covarianceOrCorrelation(FunctionCall *function, const QList<Quantity> &arguments,
                                 bool correlation, int sample)
{
    if (arguments.size() != 1 || !arguments.first().isMatrix() || arguments.first().rows() < 2)
        return domainFailure(function);
    const EngineContext &engine = function->engine();
    const Rows rows = arguments.first().matrix();
    const qsizetype n = rows.size();
    const qsizetype columns = rows.first().size();
    const Quantity count{int32_t(n)};
    const Quantity divisor{int32_t(n - sample)};

    QList<Quantity> mean;
    for (qsizetype k = 0; k < columns; ++k) {
        Quantity sum(0);
        for (const QList<Quantity> &row : rows)
            sum.accumulate(row.at(k), engine);
        mean.append(sum.dividedBy(count, engine));
    }
    Rows cov(columns, QList<Quantity>(columns));
    for (qsizetype i = 0; i < columns; ++i)
        for (qsizetype j = 0; j < columns; ++j) {
            Quantity sum(0);
            for (const QList<Quantity> &row : rows)
                sum.accumulate(row.at(i)
                                   .minus(mean.at(i), engine)
                                   .times(row.at(j).minus(mean.at(j), engine), engine),
                               engine);
            cov[i][j] = sum.dividedBy(divisor, engine);
        }
    if (!correlation)
        return Quantity::fromRows(cov);
    Rows corr(columns, QList<Quantity>(columns));
    for (qsizetype i = 0; i < columns; ++i)
        for (qsizetype j = 0; j < columns; ++j)
            corr[i][j] = cov.at(i).at(j).dividedBy(
                QuantityMath::sqrt(cov.at(i).at(i).times(cov.at(j).at(j), engine), engine), engine);
    return Quantity::fromRows(corr);
}

} // namespace

Quantity functionRows(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !arguments.first().isMatrix())
        return domainFailure(function);
    return Quantity(int32_t(arguments.first().rows()));
}

Quantity functionCols(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !arguments.first().isMatrix())
        return domainFailure(function);
    return Quantity(int32_t(arguments.first().columns()));
}

Quantity functionShape(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !arguments.first().isArray())
        return domainFailure(function);
    const Quantity &a = arguments.first();
    if (a.isList())
        return Quantity::fromList({Quantity(int32_t(a.columns()))});
    return Quantity::fromList({Quantity(int32_t(a.rows())), Quantity(int32_t(a.columns()))});
}

Quantity functionFlatten(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !arguments.first().isMatrix())
        return domainFailure(function);
    return Quantity::fromList(arguments.first().elements());
}

Quantity functionTranspose(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !arguments.first().isMatrix())
        return domainFailure(function);
    const Rows rows = arguments.first().matrix();
    Rows transposed(rows.first().size());
    for (const QList<Quantity> &row : rows)
        for (qsizetype j = 0; j < row.size(); ++j)
            transposed[j].append(row.at(j));
    return Quantity::fromRows(transposed);
}

Quantity functionTrace(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !isSquareMatrix(arguments.first()))
        return domainFailure(function);
    const Rows rows = arguments.first().matrix();
    Quantity sum(0);
    for (qsizetype k = 0; k < rows.size(); ++k)
        sum.accumulate(rows.at(k).at(k), function->engine());
    return sum;
}

// Sum of the products of corresponding elements, without conjugation.
Quantity functionDot(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    const Quantity &a = arguments.at(0);
    const Quantity &b = arguments.at(1);
    if (!a.isList() || !b.isList() || a.columns() != b.columns())
        return domainFailure(function);
    const QList<Quantity> x = a.elements();
    const QList<Quantity> y = b.elements();
    const EngineContext &engine = function->engine();
    Quantity sum(0);
    for (qsizetype k = 0; k < x.size(); ++k)
        sum.accumulate(x.at(k).times(y.at(k), engine), engine);
    return sum;
}

Quantity functionCross(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    const Quantity &a = arguments.at(0);
    const Quantity &b = arguments.at(1);
    if (!a.isList() || !b.isList() || a.columns() != 3 || b.columns() != 3)
        return domainFailure(function);
    const QList<Quantity> x = a.elements();
    const QList<Quantity> y = b.elements();
    const EngineContext &engine = function->engine();
    // x_i y_j - x_j y_i, the component of the third index.
    const auto component = [&](int i, int j) {
        return x.at(i).times(y.at(j), engine).minus(x.at(j).times(y.at(i), engine), engine);
    };
    return Quantity::fromList({component(1, 2), component(2, 0), component(0, 1)});
}

// The square root of the sum of the squared elements (no conjugation).
Quantity functionNorm(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !arguments.first().isArray())
        return domainFailure(function);
    const EngineContext &engine = function->engine();
    Quantity sum(0);
    for (const Quantity &e : arguments.first().elements())
        sum.accumulate(e.times(e, engine), engine);
    return QuantityMath::sqrt(sum, engine);
}

// Gaussian elimination with the first usable pivot (Golub and Van Loan,
// Matrix Computations, 3.2).
Quantity functionDet(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !isSquareMatrix(arguments.first()))
        return domainFailure(function);
    Elimination e(arguments.first().matrix(), function->engine());
    const qsizetype n = e.a.size();
    Quantity det(1);
    bool negate = false;
    for (qsizetype j = 0; j < n; ++j) {
        const qsizetype k = e.pivotRow(j, j);
        if (k < 0)
            return Quantity(0);
        if (k != j) {
            e.swapRows(k, j);
            negate = !negate;
        }
        const Quantity p = e.a.at(j).at(j);
        det = det.times(p, e.engine);
        for (qsizetype l = j + 1; l < n; ++l)
            e.subtractRow(l, e.a.at(l).at(j).dividedBy(p, e.engine), j, j);
    }
    return negate ? -det : det;
}

// Gauss-Jordan elimination beside the identity (Golub and Van Loan, 3.2).
Quantity functionInv(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !isSquareMatrix(arguments.first()))
        return domainFailure(function);
    const Rows rows = arguments.first().matrix();
    const qsizetype n = rows.size();
    // The identity rides along as further columns: [A | I].
    Rows augmented = rows;
    for (qsizetype k = 0; k < n; ++k)
        for (qsizetype j = 0; j < n; ++j)
            augmented[k].append(Quantity(j == k ? 1 : 0));
    Elimination e(rows, function->engine());
    e.a = augmented;
    for (qsizetype c = 0; c < n; ++c) {
        const qsizetype i = e.pivotRow(c, c);
        if (i < 0)
            return domainFailure(function);
        if (i != c)
            e.swapRows(i, c);
        const Quantity s = e.a.at(c).at(c);
        e.divideRow(c, s, 0);
        for (qsizetype j = 0; j < n; ++j) {
            if (j == c)
                continue;
            e.subtractRow(j, e.a.at(j).at(c), c, 0);
        }
    }
    Rows inverse;
    for (const QList<Quantity> &row : e.a)
        inverse.append(row.mid(n));
    return Quantity::fromRows(inverse);
}

// The number of pivots of the reduced row echelon form.
Quantity functionRank(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !arguments.first().isMatrix())
        return domainFailure(function);
    Elimination e(arguments.first().matrix(), function->engine());
    const qsizetype rows = e.a.size();
    const qsizetype columns = e.a.first().size();
    int32_t rank = 0;
    qsizetype r = 0;
    for (qsizetype i = 0; r < rows && i < columns; ++i) {
        const qsizetype l = e.pivotRow(r, i);
        if (l < 0)
            continue;
        e.swapRows(l, r);
        e.divideRow(r, e.a.at(r).at(i), i);
        for (qsizetype k = 0; k < rows; ++k) {
            if (k != r)
                e.subtractRow(k, e.a.at(k).at(i), r, i);
        }
        ++rank;
        ++r;
    }
    return Quantity(rank);
}

Quantity functionCovp(FunctionCall *function, const QList<Quantity> &arguments)
{
    return covarianceOrCorrelation(function, arguments, false, 0);
}

Quantity functionCovs(FunctionCall *function, const QList<Quantity> &arguments)
{
    return covarianceOrCorrelation(function, arguments, false, 1);
}

Quantity functionCorrp(FunctionCall *function, const QList<Quantity> &arguments)
{
    return covarianceOrCorrelation(function, arguments, true, 0);
}

Quantity functionCorrs(FunctionCall *function, const QList<Quantity> &arguments)
{
    return covarianceOrCorrelation(function, arguments, true, 1);
}
