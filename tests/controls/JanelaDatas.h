#pragma once

#include "Relogio.h"
#include "TEvDateEdit.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// A screen as the Quadro screens build it: two date edits with the button, a plain edit, a
// default "&Imprimir" and a cancel "Sair"; shown and active, with today pinned to 10/02/2026.
class JanelaDatas : public ::testing::Test
{
protected:
    JanelaDatas()
    {
        FixarHoje(QDate(2026, 2, 10));
        auto *layout = new QVBoxLayout(&janela);
        for (TEvDateEdit *campo : {&dataIni, &dataFim})
            campo->setShowButton(true);
        layout->addWidget(&dataIni);
        layout->addWidget(&dataFim);
        layout->addWidget(&outro);
        imprimir.setDefault(true);
        layout->addWidget(&imprimir);
        layout->addWidget(&sair);
        QObject::connect(&sair, &QPushButton::clicked, &janela, &QDialog::reject);
        janela.resize(240, 200);
        janela.show();
        janela.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
        dataIni.setFocus();
    }
    ~JanelaDatas() override { FixarHoje(QDate()); }

    // Types into the field that has the focus, as a person does, and leaves it with Tab.
    void digitaESai(TEvDateEdit &campo, const QString &texto)
    {
        campo.setFocus();
        QTest::keyClicks(&campo, texto);
        QTest::keyClick(&campo, Qt::Key_Tab);
    }

    QDialog janela;
    TEvDateEdit dataIni{&janela};
    TEvDateEdit dataFim{&janela};
    QLineEdit outro{&janela};
    QPushButton imprimir{QStringLiteral("&Imprimir"), &janela};
    QPushButton sair{QStringLiteral("Sair"), &janela};
};
