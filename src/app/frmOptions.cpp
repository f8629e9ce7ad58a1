#include "app/frmOptions.h"

#include "core/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedLayout>
#include <QTabBar>
#include <QVBoxLayout>

frmOptions::frmOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_tabs(new QTabBar(this))
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));
    m_tabs->setObjectName(QStringLiteral("tbsOptions"));
    m_tabs->addTab(tr("Geral"));
    m_tabs->setTabToolTip(0, tr("Opções Gerais"));
    m_tabs->addTab(tr("Bases de dados"));
    m_tabs->setTabToolTip(1, tr("Opções das Bases de dados"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    auto* stack = new QWidget(this);
    stack->setMinimumSize(420, 220);
    layout->addWidget(stack);
    m_stack = new QStackedLayout(stack);
    m_stack->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QWidget(stack);
        panel->setObjectName(QStringLiteral("picOptions_%1").arg(i));
        auto* frame = new QGroupBox(tr("Sample %1").arg(i + 1), panel);
        frame->setObjectName(QStringLiteral("fraSample%1").arg(i + 1));
        auto* pl = new QVBoxLayout(panel);
        pl->addWidget(frame);
        m_stack->addWidget(panel);
        m_panels << panel;
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* cancel = new QPushButton(tr("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* apply = new QPushButton(tr("Aplicar"), this);
    apply->setObjectName(QStringLiteral("cmdApply"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(apply);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] {
        Dialogs::inform(this, tr("Place code here to set options and close dialog!"));
        accept();
    });
    connect(apply, &QPushButton::clicked, this,
            [this] { Dialogs::inform(this, tr("Place code here to set options w/o closing dialog!")); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabs, &QTabBar::currentChanged, this, &frmOptions::ShowSelectedPanel);
    // Ctrl+Tab anywhere in the dialog, whichever control has the focus.
    auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    nextTab->setContext(Qt::WindowShortcut);
    connect(nextTab, &QShortcut::activated, this, &frmOptions::SelectNextTab);
    ShowSelectedPanel();
    adjustSize();
    setFixedSize(size());
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmOptions::ShowSelectedPanel()
{
    // Position counted from 1, less 1: the second tab gives (1 + 1) - 1 = 1.
    const int panel = (m_tabs->currentIndex() + 1) - 1;
    for (int i = 0; i < m_panels.size(); ++i)
        m_panels.at(i)->setEnabled(i == panel);
    m_stack->setCurrentIndex(panel);
}

void frmOptions::SelectNextTab()
{
    // Wraps round: with two tabs, 0 goes to 1 and 1 to 2 % 2 = 0. The panel follows through
    // currentChanged.
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + 1) % m_tabs->count());
}

void frmOptions::keyPressEvent(QKeyEvent* event)
{
    // Handled keys stop here, so QDialog does not see them as well.
    if (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ControlModifier)) {
        SelectNextTab();
        return;
    }
    QDialog::keyPressEvent(event);
}
