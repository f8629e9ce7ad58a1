#include "MdiChild.h"

#include <QCloseEvent>

MdiChild::MdiChild(QWidget* parent)
    : QWidget(parent)
{
}

void MdiChild::closeEvent(QCloseEvent* event)
{
    if (!m_unloadAgreed && !QueryUnload()) {
        event->ignore();
        return;
    }
    m_unloadAgreed = false;
    if (!m_unloaded) {
        m_unloaded = true;
        Unload();
    }
    event->accept();
}
