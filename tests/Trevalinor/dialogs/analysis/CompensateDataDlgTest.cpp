// The orientation-bias dialogs: the choice of compensation, the uniform
// sampling orientation read as orientations are typed, and the complex list
// with its buttons, on the caller's working copies.

#include <gtest/gtest.h>

#include <fstream>

#include "Trevalinor/dialogs/analysis/AddCompensateDataOptDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseCompensateDataOptDlg.h"
#include "tests/Trevalinor/dialogs/analysis/WidgetLook.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

using kxCore::Orientation_Bias_Type;
using kxCore::OrientationBiasParamsMap;
using kxCore::UniformOrientationBiasParams;
using namespace widgetLook;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;
using owl::testing::ListEntries;

// Each test fills the working copies below, runs the dialog on them, and reads them back
// afterwards to see what the dialog stored.
class CompensateDataDlg : public ::testing::Test {
protected:
    int Run() {
        // The dialog works on map, uniform and type themselves, as the checks after each run read
        // them back; stations and attributes are the labels offered when adding an entry.
        ChooseCompensateDataOptDlg dlg(map, uniform, type, &stations, &attributes, nullptr);
        return dlg.Execute();
    }
    // S2 is added before S1, yet the list shows and the save writes S1 first, so entries are
    // ordered by label and not by insertion; the true flag makes the labels stations.
    static OrientationBiasParamsMap TwoStations() {
        OrientationBiasParamsMap m;
        m.compensateStation(true);
        m.add("S2", UniformOrientationBiasParams(90, 10, 60), false);
        m.add("S1", UniformOrientationBiasParams(180, 30, 70), false);
        return m;
    }

    OrientationBiasParamsMap map;
    // Azimuth 10, plunge 20 and maximum angle 30, in that order, as the set-up test reads them
    // from the fields.
    UniformOrientationBiasParams uniform{10, 20, 30};
    // No compensation at first, so the tests click a radio before typing into the uniform fields.
    Orientation_Bias_Type type = kxCore::Orientation_Bias_None;
    std::list<std::string> stations = {"S1", "S2", "S3"};
    std::list<std::string> attributes = {"bedding", "joints"};
    owl::testing::Driver driver;
};

TEST_F(CompensateDataDlg, UniformAzimuthInQuadrantNotationIsReadAsABearing) {
    // Quadrant notation N10W is 10 degrees west of north, stored as the bearing 360 - 10 = 350;
    // the slider supplies the third value, 60.
    driver.ExpectDialog(CompensateDataIds::Dialog)
        .Click(CompensateDataIds::UniformBias)
        .SetText(CompensateDataIds::Azimuth, "n10w")
        .SetText(CompensateDataIds::Plunge, "12")
        .Slide(CompensateDataIds::MaxAngleSlider, 60)
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_EQ(type, kxCore::Orientation_Bias_Uniform);
    EXPECT_EQ(uniform, UniformOrientationBiasParams(350, 12, 60));
}

// The examples of the entry dialog's hint, as a person types them.
TEST_F(CompensateDataDlg, TheHintsExamplesAreAccepted) {
    // Plunges may carry a direction letter, decimals are rounded (90.4 to 90, 89.6 to 90) and
    // surrounding spaces are ignored; S20E is 180 - 20 = 160, and for 300 a southwest plunge turns
    // the azimuth by 180 to 120 while northwest keeps 300.
    const struct {
        const char *Azimuth, *Plunge;
        int Az, Pl;
    } cases[] = {
        {"n10w", "12e", 350, 12},  {"145", "10sw", 145, 10},
        {"235", "45", 235, 45},    {"S20E", "30", 160, 30},
        {"300", "25nw", 300, 25},  {"300", "25sw", 120, 25},  // the other side of the strike
        {" 90.4 ", "89.6", 90, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Azimuth) + " " + c.Plunge);
        driver.ExpectDialog(CompensateDataIds::Dialog)
            .Click(CompensateDataIds::UniformBias)
            .SetText(CompensateDataIds::Azimuth, c.Azimuth)
            .SetText(CompensateDataIds::Plunge, c.Plunge)
            .Press(owl::IDOK);
        EXPECT_EQ(Run(), owl::IDOK);
        EXPECT_EQ(uniform.az(), c.Az);
        EXPECT_EQ(uniform.pl(), c.Pl);
    }
}

// Each case has one bad value: an azimuth over 360, a plunge over 90, a letter before a number, or
// a quadrant angle over 90.
TEST_F(CompensateDataDlg, BadUniformInputIsRefusedAndNothingIsStored) {
    const struct {
        const char *Azimuth, *Plunge;
    } cases[] = {{"400", "10"}, {"10", "95"}, {"x10", "10"}, {"10", "x10"}, {"n100e", "10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Azimuth) + " " + c.Plunge);
        bool stillOpen = false;
        // RefuseOk presses OK, records whether the dialog is still open, then cancels, so Run
        // returns IDCANCEL.
        RefuseOk(driver.ExpectDialog(CompensateDataIds::Dialog)
                     .Click(CompensateDataIds::UniformBias)
                     .SetText(CompensateDataIds::Azimuth, c.Azimuth)
                     .SetText(CompensateDataIds::Plunge, c.Plunge),
                 stillOpen);
        driver.ExpectMessage(owl::IDOK);
        EXPECT_EQ(Run(), owl::IDCANCEL);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(driver.LastMessage(),
                  std::make_pair(std::string("Uniform parameter error"),
                                 std::string("One or more invalid parameters.")));
        // The fixture's starting values are unchanged, so a refused OK stores nothing.
        EXPECT_EQ(uniform, UniformOrientationBiasParams(10, 20, 30));
    }
}

// Blank fields do not refuse OK: they are expected to give azimuth 0 and plunge 90, with the angle
// taken from the slider.
TEST_F(CompensateDataDlg, EmptyUniformFieldsGiveAFreshOrientationWithTheSlidersAngle) {
    driver.ExpectDialog(CompensateDataIds::Dialog)
        .Click(CompensateDataIds::UniformBias)
        .SetText(CompensateDataIds::Azimuth, "")
        .SetText(CompensateDataIds::Plunge, "")
        .Slide(CompensateDataIds::MaxAngleSlider, 40)
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_EQ(uniform, UniformOrientationBiasParams(0, 90, 40));
}

// The uniform type enables the uniform fields and disables the complex list and its Add button,
// while the map's station flag checks By Station.
TEST_F(CompensateDataDlg, SetUpShowsTheWorkingCopiesAndTheSlidersValue) {
    type = kxCore::Orientation_Bias_Uniform;
    map = TwoStations();
    std::string azimuth, plunge, angle, prompt;
    bool uniformOn = false, complexOn = true, byStation = false;
    // Starts non-empty, so the empty list at the end shows the Do replaced it.
    std::vector<std::string> labels = {"x"};
    driver.ExpectDialog(CompensateDataIds::Dialog)
        .Do([&](owl::TWindow& w) {
            azimuth = ControlText(w, CompensateDataIds::Azimuth);
            plunge = ControlText(w, CompensateDataIds::Plunge);
            angle = ControlText(w, CompensateDataIds::MaxAngle);
            prompt = ControlText(w, CompensateDataIds::LabelPrompt);
            uniformOn = IsEnabled(w, CompensateDataIds::Azimuth) &&
                        IsEnabled(w, CompensateDataIds::MaxAngleSlider);
            complexOn =
                IsEnabled(w, CompensateDataIds::Labels) || IsEnabled(w, CompensateDataIds::Add);
            byStation = IsChecked(w, CompensateDataIds::ByStation);
            labels = ListEntries(w, CompensateDataIds::Labels);
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    EXPECT_EQ(azimuth, "10");
    EXPECT_EQ(plunge, "20");
    EXPECT_EQ(angle, "30");
    EXPECT_EQ(prompt, "By Station :");
    EXPECT_TRUE(uniformOn);
    EXPECT_FALSE(complexOn);
    EXPECT_TRUE(byStation);
    // Not complex: the list stays empty although the map holds entries.
    EXPECT_TRUE(labels.empty());
}

// Clicks Uniform, then Complex: the list fills from the map and the azimuth field stays enabled;
// clicking None then disables it.
TEST_F(CompensateDataDlg, TickingComplexShowsTheListAndTheRadiosSetTheType) {
    map = TwoStations();
    std::vector<std::string> labels;
    bool uniformAfterComplex = false, uniformAfterNone = true;
    Orientation_Bias_Type typeThen = kxCore::Orientation_Bias_None;
    driver.ExpectDialog(CompensateDataIds::Dialog)
        .Click(CompensateDataIds::UniformBias)
        .Click(CompensateDataIds::ComplexBias)
        .Do([&](owl::TWindow& w) {
            labels = ListEntries(w, CompensateDataIds::Labels);
            uniformAfterComplex = IsEnabled(w, CompensateDataIds::Azimuth);
            // Reads the caller's type while the dialog is still open, showing the Complex radio
            // has already written it.
            typeThen = type;
        })
        .Click(CompensateDataIds::NoBias)
        .Do([&](owl::TWindow& w) { uniformAfterNone = IsEnabled(w, CompensateDataIds::Azimuth); })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    EXPECT_EQ(labels, (std::vector<std::string>{"S1", "S2"}));
    EXPECT_TRUE(uniformAfterComplex);
    EXPECT_FALSE(uniformAfterNone);
    EXPECT_EQ(typeThen, kxCore::Orientation_Bias_Complex);
    // The radios write the working type at once; the caller drops it on Cancel.
    EXPECT_EQ(type, kxCore::Orientation_Bias_None);
}

// Entry 1 is S2, the second by label, so the fields show its stored 90, 10 and 60; Update writes
// N45W as 360 - 45 = 315, and an angle of 200 is accepted.
TEST_F(CompensateDataDlg, SelectingAnEntryShowsItAndUpdateStoresTheEdits) {
    type = kxCore::Orientation_Bias_Complex;
    map = TwoStations();
    std::string azimuth, plunge, angle;
    driver.ExpectDialog(CompensateDataIds::Dialog)
        .Select(CompensateDataIds::Labels, 1)
        .Do([&](owl::TWindow& w) {
            azimuth = ControlText(w, CompensateDataIds::EntryAzimuth);
            plunge = ControlText(w, CompensateDataIds::EntryPlunge);
            angle = ControlText(w, CompensateDataIds::EntryMaxAngle);
        })
        .SetText(CompensateDataIds::EntryAzimuth, "N45W")
        .SetText(CompensateDataIds::EntryPlunge, "5")
        .SetText(CompensateDataIds::EntryMaxAngle, "200")
        .Click(CompensateDataIds::Update)
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_EQ(azimuth, "90");
    EXPECT_EQ(plunge, "10");
    EXPECT_EQ(angle, "60");
    UniformOrientationBiasParams s2;
    // get fills s2 and returns whether the label exists, so the ASSERT stops before an unfilled
    // value is compared.
    ASSERT_TRUE(map.orientationBiasParamsStorage().get("S2", s2));
    EXPECT_EQ(s2, UniformOrientationBiasParams(315, 5, 200));
    EXPECT_EQ(type, kxCore::Orientation_Bias_Complex);
}

// An empty field names that field in its message; a value out of range or unreadable, including an
// angle of 361, gives the generic message.
TEST_F(CompensateDataDlg, UpdateRefusesEmptyAndBadFieldsAndKeepsTheEntry) {
    const struct {
        const char *Azimuth, *Plunge, *Angle, *Message;
    } cases[] = {
        {"", "5", "20", "Please enter a valid azimuth."},
        {"30", "", "20", "Please enter a valid plunge."},
        {"30", "5", "", "Please enter a valid angle."},
        {"400", "5", "20", "Error updating parameters.  Please verify values."},
        {"30", "95", "20", "Error updating parameters.  Please verify values."},
        {"30", "5", "361", "Error updating parameters.  Please verify values."},
        {"30", "x10", "20", "Error updating parameters.  Please verify values."},
    };
    type = kxCore::Orientation_Bias_Complex;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        // Rebuilt for every case, so an entry changed by one case cannot carry into the next.
        map = TwoStations();
        driver.ExpectDialog(CompensateDataIds::Dialog)
            .Select(CompensateDataIds::Labels, 0)
            .SetText(CompensateDataIds::EntryAzimuth, c.Azimuth)
            .SetText(CompensateDataIds::EntryPlunge, c.Plunge)
            .SetText(CompensateDataIds::EntryMaxAngle, c.Angle)
            .Click(CompensateDataIds::Update)
            .Press(owl::IDOK);
        // Answers the Update error box; the dialog then stays open for the scripted OK, so Run
        // returns IDOK.
        driver.ExpectMessage(owl::IDOK);
        EXPECT_EQ(Run(), owl::IDOK);
        EXPECT_EQ(driver.LastMessage(),
                  std::make_pair(std::string("Update error"), std::string(c.Message)));
        // The refused Update leaves S1 as it was.
        EXPECT_EQ(map, TwoStations());
    }
}

// Each Add click opens one entry dialog, and the two AddDialog scripts are used in the order
// queued; the second names S1 again and replaces it, adding no duplicate.
TEST_F(CompensateDataDlg, AddAsksForAnEntryAndReplacesAnExistingLabel) {
    type = kxCore::Orientation_Bias_Complex;
    map = TwoStations();
    std::string prompt;
    std::vector<std::string> offered, labels;
    driver.ExpectDialog(CompensateDataIds::Dialog)
        .Click(CompensateDataIds::Add)
        .Click(CompensateDataIds::Add)
        .Do([&](owl::TWindow& w) { labels = ListEntries(w, CompensateDataIds::Labels); })
        .Press(owl::IDOK);
    driver.ExpectDialog(CompensateDataIds::AddDialog)
        .Do([&](owl::TWindow& w) {
            prompt = ControlText(w, CompensateDataIds::LabelPrompt);
            // The entry dialog offers the fixture's stations, including S3, which the map lacks.
            offered = ListEntries(w, CompensateDataIds::Labels);
        })
        .SetText(CompensateDataIds::Labels, "S3")
        .SetText(CompensateDataIds::Azimuth, "s10w")
        .SetText(CompensateDataIds::Plunge, "20")
        .Press(owl::IDOK);
    driver.ExpectDialog(CompensateDataIds::AddDialog)
        .SetText(CompensateDataIds::Labels, "S1")
        .SetText(CompensateDataIds::Azimuth, "5")
        .SetText(CompensateDataIds::Plunge, "6")
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_EQ(prompt, "By Station :");
    EXPECT_EQ(offered, (std::vector<std::string>{"S1", "S2", "S3"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"S1", "S2", "S3"}));
    UniformOrientationBiasParams s1, s3;
    ASSERT_TRUE(map.orientationBiasParamsStorage().get("S1", s1));
    ASSERT_TRUE(map.orientationBiasParamsStorage().get("S3", s3));
    // S10W is 180 + 10 = 190, and an entry dialog that sets no angle gives 85.
    EXPECT_EQ(s3, UniformOrientationBiasParams(190, 20, 85));
    EXPECT_EQ(s1, UniformOrientationBiasParams(5, 6, 85));
}

// Delete opens disabled and needs a selection; entry 0 is S1.
TEST_F(CompensateDataDlg, DeleteNeedsASelectedEntry) {
    type = kxCore::Orientation_Bias_Complex;
    map = TwoStations();
    bool deleteEnabled = true;
    driver.ExpectDialog(CompensateDataIds::Dialog)
        .Do([&](owl::TWindow& w) { deleteEnabled = IsEnabled(w, CompensateDataIds::Delete); })
        .Select(CompensateDataIds::Labels, 0)
        .Click(CompensateDataIds::Delete)
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_FALSE(deleteEnabled);
    EXPECT_FALSE(map.orientationBiasParamsStorage().has("S1"));
    EXPECT_TRUE(map.orientationBiasParamsStorage().has("S2"));

    // Sent while nothing is selected (as a stray command would be).
    driver.ExpectDialog(CompensateDataIds::Dialog)
        .Do([](owl::TWindow& w) { w.SendCommand(CompensateDataIds::Delete); })
        .Press(owl::IDOK);
    // Answers the error box raised by the Delete command sent with no selection.
    driver.ExpectMessage(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_EQ(driver.LastMessage(),
              std::make_pair(std::string("Delete parameters error"),
                             std::string("An error occurred deleting parameters.")));
}

TEST_F(CompensateDataDlg, LoadingAFileReplacesTheListAndAWrongFileLeavesItAsItWas) {
    type = kxCore::Orientation_Bias_Complex;
    map = TwoStations();
    // Cleared so that the station flag turned on by the good file's Station header can be seen.
    map.compensateStation(false);
    testSupport::TempFile good(".txt"), wrong(".txt");
    // A header line naming the label kind, then one tab-separated line per entry: label, azimuth,
    // plunge, angle.
    std::ofstream(good.name()) << "Station\nA\t10\t20\t30\nB\t40\t50\t60\n";
    // A comma-separated file with another header, which the load refuses.
    std::ofstream(wrong.name()) << "n,declination,inclination\n1,122.5,55.5\n";
    std::vector<std::string> afterWrong, afterGood;
    bool byStationAfterWrong = true, byStationAfterGood = false;
    // Copied to prove the refused load leaves the map untouched.
    const OrientationBiasParamsMap before = map;
    OrientationBiasParamsMap seenAfterWrong;
    driver.ExpectDialog(CompensateDataIds::Dialog)
        .Click(CompensateDataIds::Load)
        .Do([&](owl::TWindow& w) {
            seenAfterWrong = map;
            afterWrong = ListEntries(w, CompensateDataIds::Labels);
            byStationAfterWrong = IsChecked(w, CompensateDataIds::ByStation);
        })
        .Click(CompensateDataIds::Load)
        .Do([&](owl::TWindow& w) {
            afterGood = ListEntries(w, CompensateDataIds::Labels);
            byStationAfterGood = IsChecked(w, CompensateDataIds::ByStation);
        })
        .Press(owl::IDCANCEL);
    // The first Load click gets the wrong file and its error box, and the second gets the good
    // file, in the order queued.
    driver.ExpectFileOpen(wrong.name());
    driver.ExpectMessage(owl::IDOK);
    driver.ExpectFileOpen(good.name());
    EXPECT_EQ(Run(), owl::IDCANCEL);
    EXPECT_EQ(driver.Messages().front().Caption, "Load parameters error");
    EXPECT_EQ(driver.Messages().front().Text, "An error occurred loading parameters.");
    // The wrong file changes neither the map, nor the list, nor the station flag.
    EXPECT_EQ(seenAfterWrong, before);
    EXPECT_EQ(afterWrong, (std::vector<std::string>{"S1", "S2"}));
    EXPECT_FALSE(byStationAfterWrong);
    EXPECT_EQ(afterGood, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(byStationAfterGood);
    EXPECT_TRUE(map.compensateStation());
    EXPECT_FALSE(map.orientationBiasParamsStorage().has("S1"));
    // The loaded entries replace the old ones, and Cancel does not bring the old ones back,
    // because the dialog changes the caller's map directly.
    EXPECT_NE(map, before);
}

// Save writes the format that Load reads: header first, then the entries by label.
TEST_F(CompensateDataDlg, SaveWritesTheListAndSaysSo) {
    type = kxCore::Orientation_Bias_Complex;
    map = TwoStations();
    testSupport::TempFile out(".txt");
    bool saveEnabled = false;
    driver.ExpectDialog(CompensateDataIds::Dialog)
        .Do([&](owl::TWindow& w) { saveEnabled = IsEnabled(w, CompensateDataIds::Save); })
        .Click(CompensateDataIds::Save)
        .Press(owl::IDOK);
    driver.ExpectFileSave(out.name());
    driver.ExpectMessage(owl::IDYES);  // replace the file that is there
    // Answers the success box.
    driver.ExpectMessage(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_TRUE(saveEnabled);
    EXPECT_EQ(driver.LastMessage(), std::make_pair(std::string("Save parameters"),
                                                   std::string("Parameters successfully saved.")));
    EXPECT_EQ(out.read(), "Station\nS1\t180\t30\t70\nS2\t90\t10\t60\n");
}

// A path inside a folder that does not exist makes the save fail with an error box in place of the
// success box.
TEST_F(CompensateDataDlg, SavingIntoAFolderThatIsNoneFails) {
    type = kxCore::Orientation_Bias_Complex;
    map = TwoStations();
    driver.ExpectDialog(CompensateDataIds::Dialog).Click(CompensateDataIds::Save).Press(owl::IDOK);
    driver.ExpectFileSave("/nonexistent-folder/bias.txt");
    driver.ExpectMessage(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_EQ(driver.LastMessage(),
              std::make_pair(std::string("Save parameters error"),
                             std::string("An error occurred saving parameters.")));
}

// By Attribute clears the map's station flag and switches both the prompt and the offered labels
// to the attributes.
TEST_F(CompensateDataDlg, AssignByAttributeFlipsThePromptAndTheMapsFlag) {
    type = kxCore::Orientation_Bias_Complex;
    map = TwoStations();
    std::string prompt;
    std::vector<std::string> offered;
    driver.ExpectDialog(CompensateDataIds::Dialog)
        .Click(CompensateDataIds::ByAttribute)
        .Do([&](owl::TWindow& w) { prompt = ControlText(w, CompensateDataIds::LabelPrompt); })
        .Click(CompensateDataIds::Add)
        .Press(owl::IDOK);
    driver.ExpectDialog(CompensateDataIds::AddDialog)
        .Do([&](owl::TWindow& w) { offered = ListEntries(w, CompensateDataIds::Labels); })
        .Press(owl::IDCANCEL);
    // Cancelling the entry dialog does not close the main dialog, whose scripted OK still returns
    // IDOK.
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_EQ(prompt, "By Attribute :");
    EXPECT_EQ(offered, (std::vector<std::string>{"bedding", "joints"}));
    EXPECT_FALSE(map.compensateStation());
}

// The entry dialog on its own: entry and label are its outputs, and the prompt text and offered
// labels are its inputs.
class AddCompensateDataDlg : public ::testing::Test {
protected:
    int Run() {
        AddCompensateDataOptDlg dlg(entry, label, "By Station :", offered, nullptr);
        return dlg.Execute();
    }
    UniformOrientationBiasParams entry;
    std::string label;
    std::list<std::string> offered = {"S1", "S2"};
    owl::testing::Driver driver;
};

// A 300-character label is cut to 254, and with no angle given the entry gets 85.
TEST_F(AddCompensateDataDlg, TheLabelTakes254Characters) {
    const std::string longLabel(300, 'k');
    driver.ExpectDialog(CompensateDataIds::AddDialog)
        .SetText(CompensateDataIds::Labels, longLabel)
        .SetText(CompensateDataIds::Azimuth, "12")
        .SetText(CompensateDataIds::Plunge, "34")
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_EQ(label, std::string(254, 'k'));
    EXPECT_EQ(entry, UniformOrientationBiasParams(12, 34, 85));
}

// An empty label has its own message; each bad orientation gives the generic one.
TEST_F(AddCompensateDataDlg, AnEmptyLabelOrABadOrientationKeepsItOpen) {
    const struct {
        const char *Label, *Azimuth, *Plunge, *Message;
    } cases[] = {{"", "10", "10", "Please enter a valid label"},
                 {"S1", "400", "10", "Please verify parameters"},
                 {"S1", "10", "95", "Please verify parameters"},
                 {"S1", "x10", "10", "Please verify parameters"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        bool stillOpen = false;
        RefuseOk(driver.ExpectDialog(CompensateDataIds::AddDialog)
                     .SetText(CompensateDataIds::Labels, c.Label)
                     .SetText(CompensateDataIds::Azimuth, c.Azimuth)
                     .SetText(CompensateDataIds::Plunge, c.Plunge),
                 stillOpen);
        driver.ExpectMessage(owl::IDOK);
        EXPECT_EQ(Run(), owl::IDCANCEL);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(driver.Messages().back().Caption, "Parameter error");
        EXPECT_EQ(driver.Messages().back().Text, c.Message);
        // A refused OK followed by Cancel leaves both outputs as they were constructed.
        EXPECT_EQ(label, "");
        EXPECT_EQ(entry, UniformOrientationBiasParams());
    }
}

// A label given beforehand is shown in the label field and kept by OK.
TEST_F(AddCompensateDataDlg, AGivenLabelSelectsItsName) {
    label = "S2";
    std::string shown;
    driver.ExpectDialog(CompensateDataIds::AddDialog)
        .Do([&](owl::TWindow& w) { shown = ControlText(w, CompensateDataIds::Labels); })
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_EQ(shown, "S2");
    EXPECT_EQ(label, "S2");
}

}  // namespace
