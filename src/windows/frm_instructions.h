#pragma once
// The written instruction before the practice trial (by device condition) and before the
// main trials (by instruction condition). ">>" opens the Hanoi window once OK confirmed
// the text.
#include <QMainWindow>
#include <string>

class QLabel;
class QPushButton;
class QTextEdit;

class frm_Instructions : public QMainWindow {
    Q_OBJECT
public:
    explicit frm_Instructions(QWidget* parent = nullptr);

    // Shows instruction file 1 to 4 of the input folder.
    void Load_Instruction(int n);
    void Open_Game();
    void cmdOK_Click();
    void cmdNext_Click() { Open_Game(); }
    void mQuitForm_Click();

    static const char* const InstructionFiles[5];
    // Experiment 2's texts: before the practice problem and before the main trials.
    static constexpr const char* PracticeInstructionToL = "ToL_practice_instruction.txt";
    static constexpr const char* InstructionToL = "ToL_instruction.txt";

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    // Shows a text of the input folder, with `after` appended.
    void Load_Instruction_File(const char* name, const std::string& after = "");

    QLabel* lblTitle;
    QLabel* lblCurrentInstructionFile;
    QTextEdit* txtInstruction;
    QPushButton* cmdOK;
    QPushButton* cmdNext;
};
