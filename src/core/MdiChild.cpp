#include "core/MdiChild.h"

#include "core/Pictures.h"

#include <QCloseEvent>
#include <QPainter>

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

void MdiChild::paintEvent(QPaintEvent*)
{
    if (m_background.size() != size())
        m_background = Pictures::background(size());
    QPainter(this).drawPixmap(0, 0, m_background);
}
