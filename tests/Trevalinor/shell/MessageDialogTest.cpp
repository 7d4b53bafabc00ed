// The "Message" service: every button set and icon the core asks for, the
// answer codes it gets back, and what the real message box shows.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "Trevalinor/shell/MessageDialog.h"
#include "platform/ornGui/ModalServiceFactory.h"
#include "platform/owl/Window.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/NextModal.h"
#include "tlCore/data/ErrorManager.h"

namespace {

using Registry = ornShared::AbstractFactory<ornGui::ModalServiceFactory, ornGui::ModalService>;

// Makes a new shared "Message" service and casts it to the message interface. The result is null
// if the registered type is not one.
std::shared_ptr<ornGui::ModalMessageService> NewMessage() {
    return std::dynamic_pointer_cast<ornGui::ModalMessageService>(
        Registry::createShared("Message"));
}

// Each createShared call yields a distinct object. createUnmanaged returns a raw pointer that the
// caller owns, here held by a unique_ptr.
TEST(MessageDialog, IsTheRegisteredMessageServiceAndNewForEachUse) {
    auto first = Registry::createShared("Message");
    auto second = Registry::createShared("Message");
    ASSERT_NE(dynamic_cast<MessageDialog*>(first.get()), nullptr);
    EXPECT_NE(first, second);
    std::unique_ptr<ornGui::ModalService> owned(Registry::createUnmanaged("Message"));
    EXPECT_NE(dynamic_cast<MessageDialog*>(owned.get()), nullptr);
}

// One scripted call into the core. what names the test instance, and type is the message-box style
// the driver must record.
struct CoreCase {
    const char* what;
    bool question;        // ErrorManager::query, else notify
    const char* buttons;  // the set the core names
    int answer;           // the button the user presses
    owl::uint type;       // the box the user sees
};

class MessageDialogFromTheCore : public ::testing::TestWithParam<CoreCase> {};

// Through the core's own path: ErrorManager makes the service, names the
// button set, executes and hands back the answer unchanged.
TEST_P(MessageDialogFromTheCore, ShowsTheButtonSetAndReturnsTheAnswer) {
    const CoreCase& c = GetParam();
    const kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    owl::testing::Driver driver;
    driver.ExpectMessage(c.answer);
    if (c.question) {
        EXPECT_EQ(errors.query("Delete Dataset", "Do you want to continue?", c.buttons), c.answer);
    } else {
        errors.notify("", "General file writing error", c.buttons);
    }
    ASSERT_EQ(driver.Messages().size(), 1u);
    const auto& shown = driver.Messages()[0];
    EXPECT_EQ(shown.Type, c.type);
    EXPECT_EQ(shown.Caption, c.question ? "Delete Dataset" : "Error");
    EXPECT_EQ(shown.Text, c.question ? "Do you want to continue?" : "General file writing error");
}

// A query with "Ok" still gets the question icon. An unknown set name such as "Maybe" falls back
// to a plain OK box. The answer codes are returned exactly as pressed.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageDialogFromTheCore,
    ::testing::Values(
        CoreCase{"NotifyOk", false, "Ok", owl::IDOK, owl::MB_OK},
        CoreCase{"QueryYes", true, "YesNo", 6, owl::MB_YESNO | owl::MB_ICONQUESTION},
        CoreCase{"QueryNo", true, "YesNo", 7, owl::MB_YESNO | owl::MB_ICONQUESTION},
        CoreCase{"QueryNoYes", true, "NoYes", 7, owl::MB_YESNO | owl::MB_ICONQUESTION},
        CoreCase{"QueryCancel", true, "YesNoCancel", 2, owl::MB_YESNOCANCEL | owl::MB_ICONQUESTION},
        CoreCase{"QueryOk", true, "Ok", 1, owl::MB_OK | owl::MB_ICONQUESTION},
        CoreCase{"UnknownSetIsOk", false, "Maybe", owl::IDOK, owl::MB_OK}),
    [](const auto& info) { return std::string(info.param.what); });

// Each pair of button and icon values must produce the listed box style. Information and Stop add
// no icon flag, and the out-of-range pair 9, 9 gives a plain OK box.
TEST(MessageDialog, MapsEveryButtonAndIconValue) {
    struct Case {
        int buttons, icon;
        owl::uint type;
    };
    const Case cases[] = {
        {ornGui::Button_Default, ornGui::Icon_None, owl::MB_OK},
        {ornGui::Button_YesNo, ornGui::Icon_Exclamation, owl::MB_YESNO | owl::MB_ICONEXCLAMATION},
        {ornGui::Button_Ok, ornGui::Icon_Information, owl::MB_OK},
        {ornGui::Button_NoYes, ornGui::Icon_Question, owl::MB_YESNO | owl::MB_ICONQUESTION},
        {ornGui::Button_YesNoCancel, ornGui::Icon_Stop, owl::MB_YESNOCANCEL},
        {9, 9, owl::MB_OK}};
    for (const Case& c : cases) {
        auto service = NewMessage();
        service->buttons(static_cast<ornGui::Button_Type>(c.buttons));
        service->icon(static_cast<ornGui::Icon_Type>(c.icon));
        owl::testing::Driver driver;
        // Masking the button bits picks an answer that exists in the box: OK for an OK-only box,
        // otherwise Yes.
        driver.ExpectMessage((c.type & owl::MB_TYPEMASK) == owl::MB_OK ? owl::IDOK : owl::IDYES);
        service->execute();
        ASSERT_EQ(driver.Messages().size(), 1u);
        EXPECT_EQ(driver.Messages()[0].Type, c.type)
            << "buttons " << c.buttons << ", icon " << c.icon;
    }
}

// Only lower-case "message" and "title" are accepted. "Buttons" is accepted only with a set name
// it knows. The box then shows the given text and caption as Yes and No with no icon, and
// answering No makes execute return 7.
TEST(MessageDialog, TakesOnlyTheLowerCaseParameterNames) {
    auto service = NewMessage();
    EXPECT_TRUE(service->parameter("message", "Plot saved successfully:\n/d/plot.png"));
    EXPECT_TRUE(service->parameter("title", "Plot Save"));
    EXPECT_FALSE(service->parameter("Message", "refused"));
    EXPECT_FALSE(service->parameter("Title", "refused"));
    EXPECT_FALSE(service->parameter("messages", "refused"));
    EXPECT_FALSE(service->parameter("Buttons", "Sometimes"));
    EXPECT_TRUE(service->parameter("Buttons", "YesNo"));
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDNO);
    EXPECT_EQ(service->execute(), 7u);
    EXPECT_EQ(driver.Messages()[0].Text, "Plot saved successfully:\n/d/plot.png");
    EXPECT_EQ(driver.Messages()[0].Caption, "Plot Save");
    EXPECT_EQ(driver.Messages()[0].Type, owl::MB_YESNO);
}

// clear drops text set earlier, so the box shows an empty message.
TEST(MessageDialog, ClearEmptiesTheText) {
    auto service = NewMessage();
    service->message("old");
    service->clear();
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDOK);
    service->execute();
    EXPECT_EQ(driver.Messages()[0].Text, "");
}

// Only a non-const TWindow pointer changes the owner. An empty any, an int and a const pointer
// leave it as it was, and a null TWindow pointer clears it.
TEST(MessageDialog, TakesAnOwnerOnlyFromAWindowPointer) {
    owl::TWindow window(nullptr);
    MessageDialog dialog;
    EXPECT_EQ(dialog.GetOwner(), nullptr);
    dialog.owner(boost::any(&window));
    EXPECT_EQ(dialog.GetOwner(), &window);
    dialog.owner(boost::any());
    dialog.owner(boost::any(42));
    dialog.owner(boost::any(static_cast<const owl::TWindow*>(nullptr)));
    EXPECT_EQ(dialog.GetOwner(), &window);
    dialog.owner(boost::any(static_cast<owl::TWindow*>(nullptr)));
    EXPECT_EQ(dialog.GetOwner(), nullptr);
}

// The real box, with no main window: a question mark, Yes and No, and the
// answer of the button pressed.
TEST(MessageDialog, TheRealBoxShowsTheQuestionAndAnswersNo) {
    auto service = NewMessage();
    service->title("Delete Dataset");
    service->message(
        "Deleting will destroy all displays of this dataset.\nDo you want to continue?");
    service->parameter("Buttons", "YesNo");
    service->parameter("Icon", "Question");
    QString title, text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The scope lets a real QMessageBox run in place of the driver. The callback reads the box and
    // clicks No, or rejects the box if no No button is found so the test cannot block.
    owl::testing::RealModalScope realBox;
    owl::testing::OnNextModal<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        QAbstractButton* no = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            buttons << b->text();
            if (b->text() == "&No") no = b;
        }
        if (no)
            no->click();
        else
            box->reject();
    });
    // Clicking No gives 7, the same value the driver's No answer gives in
    // TakesOnlyTheLowerCaseParameterNames.
    EXPECT_EQ(service->execute(), 7u);
    EXPECT_EQ(title, "Delete Dataset");
    EXPECT_EQ(text,
              "Deleting will destroy all displays of this dataset.\nDo you want to continue?");
    EXPECT_EQ(icon, QMessageBox::Question);
    // The buttons are sorted so the check does not depend on the order the box lays them out.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&No", "&Yes"}));
}

}  // namespace
