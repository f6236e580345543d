#pragma once
#include "ui/Controls.h"
#include "ui/runtime/Form.h"

// The splash window shown while the program builds its tables and loads the main window.
class frmSplashForm : public ui::Form {
public:
    frmSplashForm();

    ui::Image Image1;
    ui::Label lblCompanyProduct;
    ui::Label lblProductName;
    ui::Label lblPlatform;
    ui::Label lblVersion;
    ui::Label Label1;
    ui::ProgressBar ProgressBar1;
    ui::Label Label2;
    ui::ProgressBar ProgressBar2;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void Label1_Change();
    void Label2_Change();
    void centre(ui::Label& label);
};

extern ui::FormHandle<frmSplashForm> frmSplash;
