#include "ClipboardSecrets.hpp"

#include <gtest/gtest.h>

#include <QThread>

namespace {

QString repeat(const char* piece, qsizetype times)
{
    return QString::fromUtf8(piece).repeated(times);
}

struct SecretCase {
    const char* name;
    QString text;
    bool secret;
};

// Synthetic credentials of every pattern's form, and near misses that must not count.
std::vector<SecretCase> secretCases()
{
    const QString letters20 = repeat("a", 20);
    return {
        {"rsa key header", QStringLiteral("key:\n-----BEGIN RSA PRIVATE KEY-----\nMIIE..."), true},
        {"pkcs8 key header", QStringLiteral("-----BEGIN PRIVATE KEY-----"), true},
        {"openssh key header", QStringLiteral("-----BEGIN OPENSSH PRIVATE KEY-----"), true},
        {"encrypted key header", QStringLiteral("-----BEGIN ENCRYPTED PRIVATE KEY-----"), true},
        {"public key header", QStringLiteral("-----BEGIN PUBLIC KEY-----"), false},
        {"certificate header", QStringLiteral("-----BEGIN CERTIFICATE-----"), false},
        {"lower-case key header", QStringLiteral("-----begin rsa private key-----"), false},

        {"secret key", QStringLiteral("sk_live_") + repeat("Q", 24), true},
        {"project key", QStringLiteral("sk-proj-") + repeat("x9", 12), true},
        {"vendor key", QStringLiteral("key sk-ant-") + repeat("b-", 15), true},
        {"router key", QStringLiteral("sk-or-v1-") + repeat("c", 20), true},
        {"publishable test key", QStringLiteral("pk_test_") + letters20, true},
        {"restricted key", QStringLiteral("rk_") + letters20, true},
        {"untagged key", QStringLiteral("sk-") + letters20, true},
        {"key too short", QStringLiteral("sk_") + repeat("a", 19), false},
        {"key inside a word", QStringLiteral("task_") + letters20 + QStringLiteral("xyz"), false},
        {"key prefix in upper case", QStringLiteral("SK_") + letters20, false},

        {"classic token", QStringLiteral("ghp_") + repeat("A1", 18), true},
        {"oauth token", QStringLiteral("token gho_") + repeat("z", 30), true},
        {"refresh token", QStringLiteral("ghr_") + repeat("Z", 40), true},
        {"classic token too short", QStringLiteral("ghp_") + repeat("A", 29), false},
        {"unknown token type", QStringLiteral("ghx_") + repeat("A", 36), false},

        {"fine-grained token", QStringLiteral("github_pat_") + repeat("a_1", 27), true},
        {"fine-grained token too short", QStringLiteral("github_pat_") + repeat("b", 39), false},

        {"chat bot token", QStringLiteral("xoxb-1234567890-abcdef"), true},
        {"chat user token", QStringLiteral("xoxp-") + repeat("9", 10), true},
        {"chat token too short", QStringLiteral("xoxb-123456789"), false},
        {"chat token unknown type", QStringLiteral("xoxz-1234567890-abcdef"), false},

        {"access key id", QStringLiteral("id AKIA") + repeat("Z", 16) + QStringLiteral(" end"), true},
        {"temporary access key id", QStringLiteral("ASIA") + repeat("7", 16), true},
        {"access key id with a 17th character", QStringLiteral("AKIA") + repeat("Z", 17), false},
        {"access key id with 15 characters", QStringLiteral("AKIA") + repeat("Z", 15), false},
        {"access key id in lower case", QStringLiteral("AKIA") + repeat("z", 16), false},

        {"cloud api key", QStringLiteral("AIza") + repeat("k", 35), true},
        {"cloud api key with 34 characters", QStringLiteral("AIza") + repeat("k", 34), false},
        {"cloud api key with 36 characters", QStringLiteral("AIza") + repeat("k", 36), false},

        {"json web token",
         QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.dozjgNryP4J3jVmNHl0w5N_XgL0n3I9PlFUP0THsR8U"),
         true},
        {"json web token with short segments", QStringLiteral("eyJhbGci.eyJzdWIi.abcdefg"), false},
        {"three dotted words", QStringLiteral("www.example.com.longer-than-eight"), false},

        {"bearer credential", QStringLiteral("Authorization: Bearer ") + repeat("aZ9.-_~+/=", 2), true},
        {"bearer after a line break", QStringLiteral("Bearer\n\t") + letters20, true},
        {"bearer in lower case", QStringLiteral("bearer ") + letters20, false},
        {"bearer with a short credential", QStringLiteral("Bearer abc123"), false},

        {"password of six characters", QStringLiteral("password=abcdef"), true},
        {"password of five characters", QStringLiteral("password=abcde"), false},
        {"exported and indented", QStringLiteral("  export DB_PASSWORD = hunter22"), true},
        {"name in any case", QStringLiteral("PassWord: hunter22"), true},
        {"api key assignment", QStringLiteral("my_api_key: 123456"), true},
        {"token on a later line", QStringLiteral("HOST=db\nGITHUB_TOKEN=abcdefgh"), true},
        {"secret after a carriage return", QStringLiteral("HOST=db\rCLIENT_SECRET=abcdefgh"), true},
        {"secret after a line separator", QStringLiteral("HOST=db\u2028privatekey=abcdefgh"), true},
        {"assignment not at a line start", QStringLiteral("set password=abcdef"), false},
        {"password in prose", QStringLiteral("the password is abcdefgh"), false},
        {"value with a space", QStringLiteral("passwd = abc def"), false},
        {"export on its own line", QStringLiteral("export\n  password=abcdef"), true},
        {"sign on the next line", QStringLiteral("password\n=\nabcdef"), true},
        {"all capitals", QStringLiteral("EXPORT TOKEN=abcdef"), true},
        {"word inside the name", QStringLiteral("x_Secret_y :\tabcdefg"), true},
        {"tab before the value", QStringLiteral("apikey:\t123456"), true},
        {"export without a name", QStringLiteral("export =abcdefg"), false},
        {"two words before the sign", QStringLiteral("my password: hunter22"), false},
        {"name without a secret word", QStringLiteral("username=abcdefgh"), false},
        {"blank lines before", QStringLiteral("\n\n\t private_key: abcdefgh"), true},

        {"ordinary prose",
         QStringLiteral("Meeting notes: discuss the budget, the token ring network and the keyboard layout."), false},
        {"empty text", QString(), false},
        {"after a stray surrogate", QString(QChar(0xd800)) + QStringLiteral(" AKIA") + repeat("Z", 16), true},
    };
}

} // namespace

TEST(ClipboardSecrets, Patterns)
{
    for (const SecretCase& c : secretCases())
        EXPECT_EQ(ClipboardSecrets::isSecret(c.text), c.secret) << c.name;
}

TEST(ClipboardSecrets, PatternsCompile)
{
    for (const QRegularExpression& pattern : ClipboardSecrets::patterns())
        EXPECT_TRUE(pattern.isValid()) << pattern.pattern().toStdString() << ": " << pattern.errorString().toStdString();
}

TEST(ClipboardSecrets, SearchesOnlyTheFirst4000Characters)
{
    const QString key = QStringLiteral("AKIA") + repeat("Z", 16); // 20 characters
    struct Window {
        const char* name;
        QString text;
        bool secret;
    };
    const Window windows[] = {
        {"ends on the 4000th character", repeat("x", 3979) + u' ' + key, true},
        {"ends on the 4001st character", repeat("x", 3980) + u' ' + key, false},
        {"starts after the window", repeat("x", 4000) + u' ' + key, false},
        // Characters, not code units: each "é" below is two code units but one character.
        {"decomposed letters before the key", repeat("e\u0301", 3979) + u' ' + key, true},
        {"decomposed letters push the key out", repeat("e\u0301", 3980) + u' ' + key, false},
        {"emoji before the key", repeat("\U0001F600", 3979) + u' ' + key, true},
    };
    for (const Window& w : windows)
        EXPECT_EQ(ClipboardSecrets::isSecret(w.text), w.secret) << w.name;
}

TEST(ClipboardSecrets, SharedPatternsFromManyThreads)
{
    const QString secret = QStringLiteral("notes\npassword=abcdef");
    const QString prose = QStringLiteral("nothing to see here");
    std::atomic<int> wrong = 0;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int index = 0; index < 4; ++index) {
        threads.emplace_back(QThread::create([&] {
            for (int round = 0; round < 200; ++round) {
                if (!ClipboardSecrets::isSecret(secret) || ClipboardSecrets::isSecret(prose))
                    ++wrong;
            }
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        thread->wait();
    EXPECT_EQ(wrong, 0);
}

TEST(ClipboardSecrets, Mask)
{
    const QString bullets = QString(8, QChar(0x2022));
    struct MaskCase {
        QString text;
        QString masked;
    };
    const MaskCase masks[] = {
        {QStringLiteral("abcdefghijkl"), bullets},
        {QStringLiteral("abcdefghijklm"), QStringLiteral("abcd") + bullets + QStringLiteral("jklm")},
        {QStringLiteral("  abcdef\n\nghijklm\t"), QStringLiteral("abcd") + bullets + QStringLiteral("jklm")},
        {QStringLiteral("abcde\nfghijkl"), QStringLiteral("abcd") + bullets + QStringLiteral("ijkl")},
        {QStringLiteral("ab   cd\u2003ef  gh"), bullets},
        {QString(), bullets},
        {repeat("e\u0301", 12), bullets},
        {repeat("e\u0301", 13), repeat("e\u0301", 4) + bullets + repeat("e\u0301", 4)},
        {QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467") + QStringLiteral("abcdefghijkl"),
         QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467abc") + bullets + QStringLiteral("ijkl")},
    };
    for (const MaskCase& m : masks)
        EXPECT_EQ(ClipboardSecrets::mask(m.text), m.masked) << m.text.toStdString();
}
