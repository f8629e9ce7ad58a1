#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace TestSupport {

// Answers the next modal window of that object name as a person would, once
// it is on screen: fill is given the window and clicks what it needs.
inline void answerModal(const QString& objectName, std::function<void(QWidget*)> fill)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, objectName, fill] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != objectName || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        fill(modal);
    });
    timer->start();
}

// Answers the next export dialog ("Exportar…"): the format's option
// (optXlsx, optCsv, optCsvExcel) and the file, then Exportar.
inline void answerExport(const QString& option, const QString& path, std::function<void(QWidget*)> seen = {})
{
    answerModal(QStringLiteral("frmExportar"), [option, path, seen](QWidget* dialog) {
        dialog->findChild<QRadioButton*>(option)->setChecked(true);
        dialog->findChild<QLineEdit*>(QStringLiteral("txtFicheiro"))->setText(path);
        if (seen)
            seen(dialog);
        dialog->findChild<QPushButton*>(QStringLiteral("cmdExportar"))->click();
    });
}

} // namespace TestSupport
