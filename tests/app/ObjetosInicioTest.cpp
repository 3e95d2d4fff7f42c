/*
 * Runs the whole start-up with good arguments and checks that its global objects exist while the
 * main window is open and that the three checked afterwards are null once it returns.
 */
#include "AnoFiscalTeste.h"
#include "Inicializacao.h"
#include "MensagensAnotadas.h"
#include "TFrmPrincipalCorvalen.h"
#include "Tdm.h"
#include "TdmBase.h"
#include "TdmNewLog.h"
#include "TfrmAppException.h"
#include "TfrmVantorModulo.h"
#include "VersaoPrograma.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ObjetosInicio : public ::testing::Test, public AnoFiscalTeste
{
protected:
    ObjetosInicio()
    {
        db.run("INSERT INTO CADCLI (CODIGO, CLNT1, CGC, MEXER) VALUES (1, 'Prefeitura', '1', '2020')");
    }
    ~ObjetosInicio() override { VersaoPlanilha.clear(); }
};

TEST_F(ObjetosInicio, TheExceptionScreenAndTheHiddenSessionFormLiveWhileTheWindowDoes)
{
    MensagensAnotadas mensagens;
    bool vivos = false;
    bool sessaoOculta = false;
    // Fires inside the event loop that Inicializa runs. The globals have to be read here, before
    // closing the window ends that loop and lets Inicializa return 0.
    QTimer::singleShot(0, [&] {
        vivos = dm && frmAppException && dmBase && dmNewLog && frmVantorModulo;
        sessaoOculta = frmVantorModulo && !frmVantorModulo->isVisible();
        // Inicializa owns its window and hands out no pointer, so it is looked up by type.
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (qobject_cast<TFrmPrincipalCorvalen *>(janela))
                janela->close();
    });
    EXPECT_EQ(Inicializa({"tl", "S", "ana"}, mensagens), 0);
    EXPECT_TRUE(vivos);
    EXPECT_TRUE(sessaoOculta);
    EXPECT_TRUE(mensagens.mostradas.empty());
    EXPECT_EQ(frmAppException, nullptr);
    EXPECT_EQ(frmVantorModulo, nullptr);
    EXPECT_EQ(dm, nullptr);
}

} // namespace
