/*
 * Routes frame commands through Qt actions. Each command id gets one QAction, kept in the frame
 * data. Triggering an action sends its id along the command chain through EvCommand, and its
 * enabled, text and check state come from running EvCommandEnable with an enabler bound to that
 * action. The frame's own widget serves as the client area, where SetupWindow lays out the client
 * window. The icon is applied from resource bytes whenever a widget exists.
 */
#include "platform/owl/FrameWindow.h"

#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/owl/Application.h"
#include "platform/owl/MDIChild.h"
#include "platform/owl/MDIClient.h"
#include "platform/owl/detail/FrameData.h"
#include "platform/owl/detail/TWindowData.h"

namespace owl {

namespace detail {

// Applies an enabler's answer to an action.
class TActionEnabler : public TCommandEnabler {
public:
    // Each override records the answer in the base class, then mirrors it onto the action. The
    // QPointer skips an action that has been destroyed.
    TActionEnabler(int id, QAction* action) : TCommandEnabler(id), Action(action) {}
    void Enable(bool enable) override {
        TCommandEnabler::Enable(enable);
        if (Action) Action->setEnabled(enable);
    }
    void SetText(const std::string& text) override {
        TCommandEnabler::SetText(text);
        if (Action) Action->setText(ToQ(text));
    }
    void SetCheck(int state) override {
        TCommandEnabler::SetCheck(state);
        if (!Action) return;
        // An action becomes checkable on its first SetCheck. Only BF_CHECKED shows as checked; any
        // other state shows as unchecked.
        Action->setCheckable(true);
        Action->setChecked(state == BF_CHECKED);
    }

private:
    QPointer<QAction> Action;
};

// An SVG is rendered once per requested size into a single icon, while a raster image is read once
// and the loop stops after the first size. For example, sizes {16, 32} give two pixmaps for an SVG
// and one for a PNG. An unreadable image leaves the icon empty.
QIcon IconFromBytes(const std::vector<unsigned char>& bytes, std::initializer_list<int> sizes) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QIcon icon;
    for (int size : sizes) {
        // A fresh buffer and reader on each pass start reading from the first byte.
        QBuffer buffer(&data);
        QImageReader reader(&buffer);
        const bool scalable = reader.format().startsWith("svg");
        if (scalable) reader.setScaledSize(QSize(size, size));
        QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
        if (!scalable) break;
    }
    return icon;
}

// Creates the action for id on first use, with the frame's widget as its parent, and returns the
// same action afterwards. The action's data holds the id.
QAction* FrameAction(TFrameWindow& frame, int id) {
    auto& slot = frame.FrameData->Actions[id];
    if (!slot) {
        QWidget* owner = frame.GetHandle();
        slot = new QAction(owner);
        slot->setData(id);
        TFrameWindow* f = &frame;
        // Using the action as the connection's context drops the connection when the action is
        // destroyed.
        QObject::connect(slot.data(), &QAction::triggered, slot.data(),
                         [f, id] { f->EvCommand(id); });
    }
    return slot;
}

void UpdateActionState(TFrameWindow& frame, int id, QAction* action) {
    TActionEnabler ce(id, action);
    frame.EvCommandEnable(ce);
}

}  // namespace detail

TFrameWindow::TFrameWindow(TWindow* parent, const std::string& title, TWindow* clientWnd,
                           bool shrinkToClient, TModule* module)
    : TWindow(parent, title, module),
      FrameData(std::make_unique<detail::TFrameData>()),
      ClientWnd(clientWnd),
      ShrinkToClient(shrinkToClient) {
    // The client window is reparented to the frame at once, so it is among the frame's children.
    if (ClientWnd) ClientWnd->SetParent(this);
}

TFrameWindow::~TFrameWindow() {
    // The client window and the other children go while the frame's state is whole.
    ClientWnd = nullptr;
    DeleteChildren();
}

THandle TFrameWindow::GetClientHandle() const {
    // Falls back to the frame's widget when no client area has been made.
    return FrameData->ClientArea ? FrameData->ClientArea.data() : GetHandle();
}

void TFrameWindow::SetupWindow() {
    TWindow::SetupWindow();
    ApplyIcon();
    QWidget* area = FrameData->ClientArea;
    // The client is laid out only when it exists, has a widget, and that widget sits directly in
    // the client area; otherwise it stays where it was placed.
    if (!ClientWnd || !ClientWnd->IsWindow() || !area) return;
    if (ClientWnd->GetHandle()->parentWidget() != area) return;
    // A zero-margin vertical layout is added once, so the client fills the area; later calls reuse
    // it.
    if (!area->layout()) {
        auto* layout = new QVBoxLayout(area);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    area->layout()->addWidget(ClientWnd->GetHandle());
}

THandle TFrameWindow::MakeWidget(THandle parentWidget) {
    THandle w = TWindow::MakeWidget(parentWidget);
    FrameData->ClientArea = w;
    return w;
}

// For example, an MDI client with no active child gives the chain client, frame, application.
std::vector<TEventHandler*> TFrameWindow::GetCommandChain() {
    std::vector<TEventHandler*> chain;
    if (auto* client = dynamic_cast<TMDIClient*>(ClientWnd)) {
        if (TMDIChild* child = client->GetActiveMDIChild()) {
            if (TWindow* inner = child->GetClientWindow()) chain.push_back(inner);
            chain.push_back(child);
        }
        chain.push_back(client);
    } else if (ClientWnd) {
        chain.push_back(ClientWnd);
    }
    chain.push_back(this);
    if (TApplication* app = GetApplicationObject()) chain.push_back(app);
    return chain;
}

// Stops at the first handler whose table answers; returns false when none does.
bool TFrameWindow::EvCommand(int id, int notifyCode) {
    for (TEventHandler* h : GetCommandChain()) {
        if (h->Dispatch(id, notifyCode)) return true;
    }
    return false;
}

bool TFrameWindow::EvCommandEnable(TCommandEnabler& ce) {
    auto chain = GetCommandChain();
    for (TEventHandler* h : chain) {
        if (h->DispatchEnable(ce)) return true;
    }
    // No enabler answered, so the command is enabled if any handler in the chain has a command
    // entry for it, and greyed otherwise.
    const bool handled = std::any_of(chain.begin(), chain.end(),
                                     [&ce](TEventHandler* h) { return h->HasCommand(ce.GetId()); });
    // A handled command whose state was set by code is left as it is: the function returns false
    // without calling Enable.
    if (handled && FrameData->StatesSetByCode.count(ce.GetId())) return false;
    ce.Enable(handled);
    return true;
}

void TFrameWindow::UpdateCommandStates() {
    for (auto& [id, action] : FrameData->Actions) {
        // Only actions already created are updated, and null slots are skipped.
        if (action) detail::UpdateActionState(*this, id, action);
    }
}

bool TFrameWindow::IsCommandEnabled(int id) {
    // Asking about an id creates its action, which adds the id to what UpdateCommandStates
    // refreshes. If the chain leaves the state alone, the action's earlier state is returned.
    QAction* action = detail::FrameAction(*this, id);
    detail::UpdateActionState(*this, id, action);
    return action->isEnabled();
}

void TFrameWindow::SetIcon(TModule*, const TResId& id) {
    // The id is kept so that ApplyIcon in SetupWindow can apply it again once the widget exists.
    IconId = id;
    HasIcon = true;
    ApplyIcon();
}

void TFrameWindow::ApplyIcon() {
    const auto* bytes = HasIcon ? FindIcon(IconId) : nullptr;
    if (!bytes || !GetHandle()) return;
    GetHandle()->setWindowIcon(detail::IconFromBytes(*bytes, {16, 24, 32, 48, 64, 128, 256}));
}

}  // namespace owl
