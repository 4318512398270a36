#pragma once

#include <QStringList>
#include <QTextStream>

#include <cstdint>
#include <random>
#include <vector>

// The tool's commands that move questions between test files and the interchange formats
// (export, import) and make shuffled variants of a test (variant). Exit codes as the other
// commands: 0 done, 1 a file that cannot be used, 2 wrong usage or input that is refused.
namespace ToolInterchange {

// True for the names of the commands below.
bool handles(const QString &command);

// arguments after the command name.
int run(const QString &command, const QStringList &arguments, QTextStream &out, QTextStream &err);

int exportTest(const QStringList &arguments, QTextStream &out, QTextStream &err);
int importTest(const QStringList &arguments, QTextStream &out, QTextStream &err);
int variant(const QStringList &arguments, QTextStream &out, QTextStream &err);

// The random choices of variant, the same for a seed on every platform and compiler: the
// sequence of std::mt19937 is fixed by the C++ standard, and these draw from it without the
// standard library's distributions or std::shuffle, whose results differ between libraries.
class VariantRandom
{
public:
    explicit VariantRandom(std::uint32_t seed) : m_engine(seed) { }
    // A whole number from 0 to bound - 1 (bound > 0), without the bias of a plain remainder.
    std::uint32_t below(std::uint32_t bound);
    // Fisher and Yates' shuffle, from the last position down.
    template<class T>
    void shuffle(std::vector<T> &items)
    {
        for (std::size_t i = items.size(); i > 1; --i) {
            const std::size_t j = below(std::uint32_t(i));
            std::swap(items[i - 1], items[j]);
        }
    }
    // k of the indices 0 to n - 1, chosen at random, in increasing order.
    std::vector<int> pick(int n, int k);

private:
    std::mt19937 m_engine;
};

} // namespace ToolInterchange
