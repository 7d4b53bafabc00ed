// The attribute dialogs: a label asked for (blank refused, 31 characters at
// most), the create dialog's counts and choice, and Examine Attributes'
// lists, counts and buttons, whose changes take effect at once.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "Trevalinor/dialogs/attributes/CreateDataAttrDlg.h"
#include "Trevalinor/dialogs/attributes/ExamineDataAttrDlg.h"
#include "Trevalinor/dialogs/attributes/ModifyDataAttrDlg.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/resources/StringInputIds.h"
#include "tests/Trevalinor/dialogs/ControlProbes.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"

namespace {

using owl::testing::ControlText;
using owl::testing::IsEnabled;
using owl::testing::ListEntries;

namespace Create = CreateDataAttrIds;
namespace Examine = ExamineDataAttrIds;
using Strings = std::list<std::string>;

// A dataset with three attributes, "Bedding" and "Joint" in group "Set A",
// that the attribute facade works on; and the parent that creates an
// attribute when Examine Attributes asks (as the client does).
class AttributeDialogs : public testSupport::CleanCoreTest {
protected:
    // The window given to Examine Attributes as its parent; its response table sends
    // CM_CREATEATTRIBUTE to CmCreateAttribute, which the Create attribute button is expected to
    // reach.
    class Parent : public owl::TWindow {
    public:
        Parent() : owl::TWindow(nullptr) {}
        // Counts create requests, so a test can see the button reached the parent exactly once.
        int CreateAsked = 0;
        // Points into the fixture's dataset; while it is null, a request is still counted but
        // creates nothing.
        kxCore::Data* Dataset = nullptr;

    protected:
        void CmCreateAttribute() {
            ++CreateAsked;
            // Always creates "Fold", which is why the lists after a create contain it.
            if (Dataset) Dataset->createAttribute("Fold");
        }
        DECLARE_RESPONSE_TABLE(Parent);
    };

    // The core is reset before the dataset is built, so each test starts from the same three
    // attributes and one group.
    void SetUp() override {
        CleanCoreTest::SetUp();
        dataset = dialogTest::AttributeDataset();
        ASSERT_NE(dataset, nullptr);
        // parent is declared after dataset, so it is destroyed first and this pointer never
        // outlives the dataset.
        parent.Dataset = dataset.get();
    }
    // The attribute facade that every dialog here is given; a change a test makes to it, such as
    // clearing the current dataset, is seen by the dialog too.
    static kxCore::DeprecatedAttributeManager& attributes() {
        return kxCore::DeprecatedAttributeManager::instance();
    }
    // Reads the dataset directly after a run to check what the dialog changed; false asks for
    // attribute labels, and Groups passes true for group labels.
    Strings Labels() const {
        Strings labels;
        dataset->getAttributeStrings(labels, false);
        return labels;
    }
    Strings Groups() const {
        Strings groups;
        dataset->getAttributeStrings(groups, true);
        return groups;
    }

    std::shared_ptr<kxCore::Data> dataset;
    Parent parent;
    owl::testing::Driver driver;
};
// Connects the command to its handler; without this table the create request would not reach
// Parent.
DEFINE_RESPONSE_TABLE1(AttributeDialogs::Parent, owl::TWindow)
EV_COMMAND(CM_CREATEATTRIBUTE, CmCreateAttribute), END_RESPONSE_TABLE;

// --- The label dialogs ---

TEST_F(AttributeDialogs, ALabelIsAskedForAnAttributeOrAGroup) {
    // false makes the dialog speak of an attribute and true of a group; OK writes the edit into
    // label, and Cancel leaves label alone.
    std::string label = "Bedding";
    std::string caption, prompt;
    driver.ExpectDialog(ModifyDataAttrIds::Dialog)
        .Do([&](owl::TWindow& w) {
            caption = w.GetCaption();
            prompt = ControlText(w, StringInputIds::Prompt);
        })
        .SetText(StringInputIds::Edit, "Bed")
        .Press(owl::IDOK);
    EXPECT_EQ(TModifyDataAttrDlg(label, false, nullptr).Execute(), owl::IDOK);
    EXPECT_EQ(label, "Bed");
    EXPECT_EQ(caption, "Modify Attribute Label");
    EXPECT_EQ(prompt, "New attribute label:");

    driver.ExpectDialog(ModifyDataAttrIds::Dialog)
        .Do([&](owl::TWindow& w) {
            caption = w.GetCaption();
            prompt = ControlText(w, StringInputIds::Prompt);
        })
        .SetText(StringInputIds::Edit, "Other")
        .Press(owl::IDCANCEL);
    // The group run is cancelled, so label keeps the "Bed" written by the first run.
    EXPECT_EQ(TModifyDataAttrDlg(label, true, nullptr).Execute(), owl::IDCANCEL);
    EXPECT_EQ(label, "Bed");
    EXPECT_EQ(caption, "Modify Group Label");
    EXPECT_EQ(prompt, "New group label:");
}

// An empty or blank label names nothing: the dialog says so and stays open.
TEST_F(AttributeDialogs, AnEmptyOrBlankLabelIsRefused) {
    // Each refused OK raises one box, answered by the two IDOK answers below, and the dialog's
    // visibility is recorded after each refusal.
    std::string label = "Joint";
    bool thisOnly = false;
    std::vector<bool> open;
    // Reads the underlying widget's visibility to tell that the dialog stayed open.
    const auto stillOpen = [&](owl::TWindow& w) { open.push_back(w.GetHandle()->isVisible()); };
    driver.ExpectDialog(Create::Dialog)
        .SetText(StringInputIds::Edit, "")
        .Press(owl::IDOK)
        .Do(stillOpen)
        .SetText(StringInputIds::Edit, "   ")
        .Press(owl::IDOK)
        .Do(stillOpen)
        .Press(owl::IDCANCEL);
    driver.ExpectMessage(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    EXPECT_EQ(CreateDataAttrDlg(label, false, thisOnly, "planes", attributes(), nullptr).Execute(),
              owl::IDCANCEL);
    EXPECT_EQ(open, (std::vector<bool>{true, true}));
    ASSERT_EQ(driver.Messages().size(), 2u);
    for (const auto& message : driver.Messages()) EXPECT_EQ(message.Text, "Please enter a label.");
    // Cancel leaves label and the this-dataset-only flag as they were.
    EXPECT_EQ(label, "Joint");
    EXPECT_FALSE(thisOnly);
}

// A 40-character label is cut to 31, and with All datasets left unchecked the attribute is for
// this dataset only.
TEST_F(AttributeDialogs, ALabelKeepsThirtyOneCharacters) {
    std::string label;
    bool thisOnly = false;
    driver.ExpectDialog(Create::Dialog)
        .SetText(StringInputIds::Edit, std::string(40, 'a'))
        .Press(owl::IDOK);
    EXPECT_EQ(CreateDataAttrDlg(label, false, thisOnly, "planes", attributes(), nullptr).Execute(),
              owl::IDOK);
    EXPECT_EQ(label, std::string(31, 'a'));
    EXPECT_TRUE(thisOnly);
}

// The create dialog counts what it is asked to create, and a new group
// belongs to this dataset only.
TEST_F(AttributeDialogs, TheCreateDialogCountsAttributesOrGroups) {
    // The heading is the name passed in, and the count is of attributes (3) for an attribute and
    // of groups (2) for a group.
    std::string label;
    bool thisOnly = true;
    std::string heading, count;
    bool allEnabled = false;
    driver.ExpectDialog(Create::Dialog)
        .Do([&](owl::TWindow& w) {
            heading = ControlText(w, Create::Heading);
            count = ControlText(w, Create::Count);
        })
        .SetText(StringInputIds::Edit, "Fold")
        .Check(Create::AllDatasets)
        .Press(owl::IDOK);
    EXPECT_EQ(CreateDataAttrDlg(label, false, thisOnly, "planes", attributes(), nullptr).Execute(),
              owl::IDOK);
    EXPECT_EQ(heading, "planes");
    EXPECT_EQ(count, "3");
    EXPECT_EQ(label, "Fold");
    EXPECT_FALSE(thisOnly);

    // The group dialog is constructed first so that All datasets can be disabled before it runs.
    CreateDataAttrDlg group(label, true, thisOnly, "planes", attributes(), nullptr);
    group.DisableAllDatasets();
    driver.ExpectDialog(Create::Dialog)
        .Do([&](owl::TWindow& w) {
            count = ControlText(w, Create::Count);
            allEnabled = IsEnabled(w, Create::AllDatasets);
        })
        .SetText(StringInputIds::Edit, "Set B")
        .Press(owl::IDOK);
    EXPECT_EQ(group.Execute(), owl::IDOK);
    EXPECT_EQ(count, "2");  // "All" and "Set A"
    EXPECT_FALSE(allEnabled);
    // thisOnly comes back true, though the first run left it false.
    EXPECT_TRUE(thisOnly);
}

// --- Examine Attributes ---

TEST_F(AttributeDialogs, ExamineListsTheAttributesAndGroupsWithTheirCounts) {
    // The lists come sorted; selecting group 1, Set A, narrows the attribute list to its members,
    // and clearing the group selection brings back every attribute.
    std::vector<std::string> labels, groups, ofGroup, afterClearing;
    std::string name, attributeCount, groupCount;
    driver.ExpectDialog(Examine::Dialog)
        .Do([&](owl::TWindow& w) {
            labels = ListEntries(w, Examine::Attributes);
            groups = ListEntries(w, Examine::Groups);
            name = ControlText(w, Examine::DatasetName);
            attributeCount = ControlText(w, Examine::AttributeCount);
            groupCount = ControlText(w, Examine::GroupCount);
        })
        .Select(Examine::Groups, 1)
        .Do([&](owl::TWindow& w) { ofGroup = ListEntries(w, Examine::Attributes); })
        .Do([&](owl::TWindow& w) {
            // Clears the selection on the list widget itself, as no script step does that.
            static_cast<QListWidget*>(w.GetDlgItem(Examine::Groups))->clearSelection();
            afterClearing = ListEntries(w, Examine::Attributes);
        })
        .Press(owl::IDOK);
    EXPECT_EQ(TExamineDataAttrDlg(attributes(), "planes", &parent).Execute(), owl::IDOK);
    EXPECT_EQ(labels, (std::vector<std::string>{"Bedding", "Cleavage", "Joint"}));
    EXPECT_EQ(groups, (std::vector<std::string>{"All", "Set A"}));
    EXPECT_EQ(name, "planes");
    EXPECT_EQ(attributeCount, "3");
    EXPECT_EQ(groupCount, "2");
    EXPECT_EQ(ofGroup, (std::vector<std::string>{"Bedding", "Joint"}));
    EXPECT_EQ(afterClearing, labels);
}

// With no current dataset there are no attributes and both counts read 0, though the group list
// still shows All.
TEST_F(AttributeDialogs, ExamineWithoutADatasetShowsTheCommonGroupAlone) {
    attributes().setCurrDataset(nullptr);
    std::vector<std::string> labels, groups;
    std::string counts;
    driver.ExpectDialog(Examine::Dialog)
        .Do([&](owl::TWindow& w) {
            labels = ListEntries(w, Examine::Attributes);
            groups = ListEntries(w, Examine::Groups);
            counts =
                ControlText(w, Examine::AttributeCount) + "/" + ControlText(w, Examine::GroupCount);
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(TExamineDataAttrDlg(attributes(), "", &parent).Execute(), owl::IDCANCEL);
    EXPECT_TRUE(labels.empty());
    EXPECT_EQ(groups, (std::vector<std::string>{"All"}));
    EXPECT_EQ(counts, "0/0");
}

// The buttons follow the selection; the common group "All" is neither
// destroyed nor renamed, not even by a double click.
TEST_F(AttributeDialogs, TheCommonGroupCannotBeDestroyedOrRenamed) {
    // Reads, in this order: destroy attribute, rename attribute, create group, destroy group,
    // rename group.
    auto states = [](owl::TWindow& w) {
        std::vector<bool> s;
        for (int id : {Examine::DestroyAttribute, Examine::ModifyAttributeLabel,
                       Examine::CreateGroup, Examine::DestroyGroup, Examine::ModifyGroupLabel})
            s.push_back(IsEnabled(w, id));
        return s;
    };
    // Expected below: one attribute enables destroy, rename and create group; a second selected
    // attribute turns rename off; the All group enables nothing; Set A enables only destroy group
    // and rename group.
    std::vector<bool> none, oneAttribute, twoAttributes, common, setA;
    driver.ExpectDialog(Examine::Dialog)
        .Do([&](owl::TWindow& w) { none = states(w); })
        .Select(Examine::Attributes, 0)
        .Do([&](owl::TWindow& w) { oneAttribute = states(w); })
        .Select(Examine::Attributes, 2)
        .Do([&](owl::TWindow& w) { twoAttributes = states(w); })
        .Select(Examine::Groups, 0)
        .Do([&](owl::TWindow& w) {
            common = states(w);
            // A double click on "All" asks for no name.
            auto* list = static_cast<QListWidget*>(w.GetDlgItem(Examine::Groups));
            // Emits the list's double-click signal directly; the single error box expected
            // afterwards shows the request was refused.
            emit list->itemDoubleClicked(list->item(0));
        })
        .Do([&](owl::TWindow& w) {
            // Clears All's selection so that Set A is the only group selected when the states are
            // read.
            static_cast<QListWidget*>(w.GetDlgItem(Examine::Groups))->clearSelection();
        })
        .Select(Examine::Groups, 1)
        .Do([&](owl::TWindow& w) { setA = states(w); })
        .Press(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    EXPECT_EQ(TExamineDataAttrDlg(attributes(), "planes", &parent).Execute(), owl::IDOK);
    EXPECT_EQ(none, (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(oneAttribute, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(twoAttributes, (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(common, (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(setA, (std::vector<bool>{false, false, false, true, true}));
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Text, "An error occurred modifying group.");
    // The groups are unchanged after the refused double click.
    EXPECT_EQ(Groups(), (Strings{"All", "Set A"}));
}

// Create asks the parent, which adds Fold; the list refreshes at once and stays sorted, so after
// Cleavage is renamed to Schistosity, index 1 is Fold.
TEST_F(AttributeDialogs, ExamineCreatesRenamesAndDestroysAtOnce) {
    std::vector<std::string> afterCreate, afterRename, afterDestroy;
    std::string countAfterDestroy;
    driver.ExpectDialog(Examine::Dialog)
        .Click(Examine::CreateAttribute)
        .Do([&](owl::TWindow& w) { afterCreate = ListEntries(w, Examine::Attributes); })
        .Select(Examine::Attributes, 1)  // Cleavage
        .Click(Examine::ModifyAttributeLabel)
        .Do([&](owl::TWindow& w) { afterRename = ListEntries(w, Examine::Attributes); })
        .Select(Examine::Attributes, 1)  // Fold
        .Click(Examine::DestroyAttribute)
        .Do([&](owl::TWindow& w) {
            afterDestroy = ListEntries(w, Examine::Attributes);
            countAfterDestroy = ControlText(w, Examine::AttributeCount);
        })
        .Press(owl::IDCANCEL);
    // Only the rename opens a label dialog: the create goes through Parent, and destroy asks
    // nothing.
    driver.ExpectDialog(Create::Dialog)
        .SetText(StringInputIds::Edit, "Schistosity")
        .Press(owl::IDOK);
    EXPECT_EQ(TExamineDataAttrDlg(attributes(), "planes", &parent).Execute(), owl::IDCANCEL);
    // The create button reached the parent once.
    EXPECT_EQ(parent.CreateAsked, 1);
    EXPECT_EQ(afterCreate, (std::vector<std::string>{"Bedding", "Cleavage", "Fold", "Joint"}));
    EXPECT_EQ(afterRename, (std::vector<std::string>{"Bedding", "Fold", "Joint", "Schistosity"}));
    EXPECT_EQ(afterDestroy, (std::vector<std::string>{"Bedding", "Joint", "Schistosity"}));
    EXPECT_EQ(countAfterDestroy, "3");
    // Cancel undoes nothing.
    EXPECT_EQ(Labels(), (Strings{"Bedding", "Joint", "Schistosity"}));
}

// Both label dialogs are accepted unedited, so each rename targets the name it already has and
// raises its own error box, the attribute's first.
TEST_F(AttributeDialogs, RenamingToTheSameNameChangesNothing) {
    driver.ExpectDialog(Examine::Dialog)
        .Select(Examine::Attributes, 0)
        .Click(Examine::ModifyAttributeLabel)
        .Select(Examine::Groups, 1)
        .Click(Examine::ModifyGroupLabel)
        .Press(owl::IDOK);
    driver.ExpectDialog(Create::Dialog).Press(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    driver.ExpectDialog(Create::Dialog).Press(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    TExamineDataAttrDlg(attributes(), "planes", &parent).Execute();
    ASSERT_EQ(driver.Messages().size(), 2u);
    EXPECT_EQ(driver.Messages()[0].Text, "Source and target attribute names are identical.");
    EXPECT_EQ(driver.Messages()[0].Caption, "Attribute error");
    EXPECT_EQ(driver.Messages()[1].Text, "Source and target group names are identical.");
    EXPECT_EQ(driver.Messages()[1].Caption, "Modify group error");
    EXPECT_EQ(Labels(), (Strings{"Bedding", "Cleavage", "Joint"}));
    EXPECT_EQ(Groups(), (Strings{"All", "Set A"}));
}

// Bedding and Cleavage become a group named Set B, which sorts to index 2 after Set A and is then
// renamed Set C.
TEST_F(AttributeDialogs, AGroupIsMadeOfTheSelectedAttributesAndRenamed) {
    std::vector<std::string> groups;
    driver.ExpectDialog(Examine::Dialog)
        .SelectMany(Examine::Attributes, {0, 1})
        .Click(Examine::CreateGroup)
        .Select(Examine::Groups, 2)  // Set B
        .Click(Examine::ModifyGroupLabel)
        .Do([&](owl::TWindow& w) { groups = ListEntries(w, Examine::Groups); })
        .Press(owl::IDOK);
    // The first label dialog names the new group and the second renames it.
    driver.ExpectDialog(Create::Dialog).SetText(StringInputIds::Edit, "Set B").Press(owl::IDOK);
    driver.ExpectDialog(Create::Dialog).SetText(StringInputIds::Edit, "Set C").Press(owl::IDOK);
    TExamineDataAttrDlg(attributes(), "planes", &parent).Execute();
    EXPECT_EQ(groups, (std::vector<std::string>{"All", "Set A", "Set C"}));
    Strings members;
    // The renamed group keeps the attributes it was made of.
    dataset->getAttributesInGroup("Set C", members);
    EXPECT_EQ(members, (Strings{"Bedding", "Cleavage"}));
}

TEST_F(AttributeDialogs, AGroupNeedsSelectedAttributes) {
    driver.ExpectDialog(Examine::Dialog)
        .Select(Examine::Attributes, 0)
        .Click(Examine::CreateGroup)
        .Press(owl::IDOK);
    // The selection went with the group list's refill: none left to group.
    driver.ExpectDialog(Create::Dialog)
        .Do([&](owl::TWindow& w) {
            // Reaches the Examine dialog through the label dialog's parent and clears its
            // attribute selection while the name is asked for.
            static_cast<QListWidget*>(w.GetParentO()->GetDlgItem(Examine::Attributes))
                ->clearSelection();
        })
        .SetText(StringInputIds::Edit, "Set B")
        .Press(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    TExamineDataAttrDlg(attributes(), "planes", &parent).Execute();
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Text,
              "The requested group name is invalid or the attribute list is empty.");
    EXPECT_EQ(driver.Messages()[0].Caption, "Error creating group");
    // The refused create leaves the groups as they were.
    EXPECT_EQ(Groups(), (Strings{"All", "Set A"}));
}

// Destroying Set A removes only the group; its attributes stay in the dataset.
TEST_F(AttributeDialogs, DestroyingAGroupKeepsItsAttributes) {
    driver.ExpectDialog(Examine::Dialog)
        .Select(Examine::Groups, 1)
        .Click(Examine::DestroyGroup)
        .Press(owl::IDOK);
    TExamineDataAttrDlg(attributes(), "planes", &parent).Execute();
    EXPECT_EQ(Groups(), (Strings{"All"}));
    EXPECT_EQ(Labels(), (Strings{"Bedding", "Cleavage", "Joint"}));
}

}  // namespace
