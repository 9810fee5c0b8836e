#include "ByteFormat.hpp"
#include "QtPrinters.hpp"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace {

struct SizeCase {
    std::uint64_t bytes;
    const char* text;
};

// Byte counts at and around every unit boundary.
const SizeCase sizeCases[] = {
    {0, "0 B"},
    {999, "999 B"},
    {1000, "1.0 KB"},
    {1536, "1.5 KB"},
    {99'949, "99.9 KB"},
    {99'950, "100.0 KB"}, // one decimal is chosen before rounding: 99.95 is below 100
    {100'000, "100 KB"},
    {999'999, "1000 KB"}, // rounding never moves to the next unit
    {1'000'000, "1.0 MB"},
    {123'456'789, "123 MB"},
    {1'000'000'000, "1.0 GB"},
    {1'000'000'000'000, "1.0 TB"},
    {5'000'000'000'000'000, "5000 TB"}, // nothing beyond TB
    {std::numeric_limits<std::uint64_t>::max(), "18446744 TB"},
};

struct RateCase {
    double bytesPerSecond;
    const char* text;
};

const RateCase rateCases[] = {
    {0, "0 B/s"},
    {512.7, "512 B/s"}, // below 1000 the whole part, truncated
    {999.9, "999 B/s"},
    {2500, "2.5 KB/s"},
    {999'999, "1000 KB/s"},
    {1'250'000.5, "1.3 MB/s"},
    {-5, "0 B/s"},
    {std::nan(""), "0 B/s"},
};

void expectAllTexts()
{
    for (const auto& c : sizeCases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ByteFormat::size(c.bytes), QString::fromLatin1(c.text));
    }
    for (const auto& c : rateCases) {
        SCOPED_TRACE(c.bytesPerSecond);
        EXPECT_EQ(ByteFormat::rate(c.bytesPerSecond), QString::fromLatin1(c.text));
    }
}

// A decimal comma and a full stop for grouping, whether or not the system has German locale data.
struct GermanNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Switches the C, C++ and Qt default locales to German for its lifetime.
class GermanLocale {
public:
    GermanLocale() : m_cLocale(std::setlocale(LC_ALL, nullptr)), m_cppLocale(std::locale())
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name))
                break;
        }
        std::locale::global(std::locale(std::locale::classic(), new GermanNumbers));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~GermanLocale()
    {
        QLocale::setDefault(m_qtLocale);
        std::locale::global(m_cppLocale);
        std::setlocale(LC_ALL, m_cLocale.c_str());
    }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

private:
    std::string m_cLocale;
    std::locale m_cppLocale;
    QLocale m_qtLocale;
};

} // namespace

TEST(ByteFormat, TextsAtUnitBoundaries)
{
    expectAllTexts();
    EXPECT_EQ(ByteFormat::string(1500e12), QStringLiteral("1500 TB"));
}

TEST(ByteFormat, FullStopUnderAGermanLocale)
{
    const GermanLocale german;
    // The locales really write a comma now.
    ASSERT_EQ(QLocale().toString(1.5, 'f', 1), QStringLiteral("1,5"));
    std::ostringstream stream;
    stream << 1.5;
    ASSERT_EQ(stream.str(), "1,5");

    expectAllTexts();
}
