// What the clipboard page's settings menu lists: the marked choices and the excluded applications.
#include "ClipboardTesting.hpp"
#include "clipboard/ClipboardSettingsMenuModel.hpp"

#include <gtest/gtest.h>

namespace {

using Model = ClipboardSettingsMenuModel;
using Policy = ClipboardService::SecretPolicy;

QStringList checkedTitles(const QList<Model::Choice>& choices)
{
    QStringList titles;
    for (const Model::Choice& choice : choices) {
        if (choice.checked)
            titles << choice.title;
    }
    return titles;
}

TEST(ClipboardSettingsMenuTest, RetentionChoicesMarkTheStoredValueOrNone)
{
    struct Case {
        int days;
        QStringList checked;
    };
    const QList<Case> cases{{0, {"Forever"}}, {1, {"1 day"}}, {7, {"7 days"}}, {30, {"30 days"}}, {3, {}}, {-1, {}}};
    for (const Case& test : cases)
        EXPECT_EQ(checkedTitles(Model::retentionChoices(test.days)), test.checked) << test.days;

    QList<int> values;
    for (const Model::Choice& choice : Model::retentionChoices(0))
        values << choice.value;
    EXPECT_EQ(values, (QList<int>{0, 1, 7, 30}));
}

TEST(ClipboardSettingsMenuTest, SecretPolicyChoicesInTheirOrder)
{
    const QList<Model::Choice> choices = Model::secretPolicyChoices(Policy::keep);
    EXPECT_EQ(choices, (QList<Model::Choice>{{"Never save", 0, false},
                                              {"Delete after 5 minutes", 1, false},
                                              {"Keep", 2, true}}));
    EXPECT_EQ(checkedTitles(Model::secretPolicyChoices(Policy::expire)), QStringList{"Delete after 5 minutes"});
}

TEST(ClipboardSettingsMenuTest, ExclusionsGoByIdentifierAndShowTheName)
{
    const QHash<QString, QString> names{{"a.app", "Zulu"}, {"b.app", "Alpha"}};
    const auto name = [&names](const QString& id) { return names.value(id, id); };
    EXPECT_EQ(Model::exclusions({"b.app", "gone.app", "a.app"}, name),
              (QList<Model::Exclusion>{{"a.app", "Remove Zulu"}, {"b.app", "Remove Alpha"}, {"gone.app", "Remove gone.app"}}));
    EXPECT_TRUE(Model::exclusions({}, name).isEmpty());
}

TEST(ClipboardSettingsMenuTest, FollowsTheServiceSettings)
{
    ClipboardTesting testing;
    testing.applications.names = {{"a.app", "Zulu"}, {"b.app", "Alpha"}};
    ClipboardService& clipboard = testing.make();
    Model model;
    model.setClipboard(&clipboard);
    int choiceChanges = 0;
    int exclusionChanges = 0;
    QObject::connect(&model, &Model::choicesChanged, [&] { ++choiceChanges; });
    QObject::connect(&model, &Model::exclusionsChanged, [&] { ++exclusionChanges; });

    clipboard.setRetentionDays(7);
    clipboard.setSecretPolicy(Policy::never);
    EXPECT_EQ(choiceChanges, 2);
    EXPECT_TRUE(model.retentionChoices().at(2).toMap().value("checked").toBool());
    EXPECT_TRUE(model.secretPolicyChoices().at(0).toMap().value("checked").toBool());

    clipboard.setExcluded("b.app", true);
    clipboard.setExcluded("a.app", true);
    EXPECT_EQ(exclusionChanges, 2);
    QStringList titles;
    for (const QVariant& entry : model.exclusions())
        titles << entry.toMap().value("title").toString();
    EXPECT_EQ(titles, (QStringList{"Remove Zulu", "Remove Alpha"}));
}

TEST(ClipboardSettingsMenuTest, ExclusionsFollowTheApplicationsOnceTheyAreRead)
{
    ClipboardTesting testing;
    ClipboardService& clipboard = testing.make();
    clipboard.setExcluded("a.app", true);
    Model model;
    model.setClipboard(&clipboard);
    const auto titles = [&] {
        QStringList list;
        for (const QVariant& entry : model.exclusions())
            list << entry.toMap().value("title").toString();
        return list;
    };
    EXPECT_EQ(titles(), QStringList{"Remove a.app"}) << "not read yet: the identifier stands in";

    int exclusionChanges = 0;
    QObject::connect(&model, &Model::exclusionsChanged, [&] { ++exclusionChanges; });
    testing.applications.names = {{"a.app", "Zulu"}};
    ASSERT_TRUE(testing.applications.namesChanged);
    testing.applications.namesChanged();
    EXPECT_EQ(exclusionChanges, 1);
    EXPECT_EQ(titles(), QStringList{"Remove Zulu"});
}

} // namespace
