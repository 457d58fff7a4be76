#pragma once
// The licence record: the main data of one bound driving licence, and the way to its violations.

#include <string>

#include "platform/itemviews/table_view_controller.h"

class RightDetailCell;

// A static table of eight rows read from the licence's full record ("D010") when the view loads,
// each value as stored (codes are not turned into names). The query is synchronous on the main
// thread and its outcome is not judged: after a failure, or when the service has no record, every
// row but SFZHM is empty and no message is shown. The violations open for the licence given at
// entry, whatever the query gave.
class JSRXX_Controller : public ui::TableViewController
{
public:
    JSRXX_Controller();

    // The entry: the licence's identity document number and issuing authority. Call before the
    // view loads.
    void Load_JSRXX(const std::string &sfzhm, const std::string &fzjg);

    // Queries the record and fills the rows.
    void viewDidLoad() override;
    // The violation list gets page 1 of the licence's violations.
    void prepareForSegue(const ui::Segue &segue, ui::Responder *sender) override;

    const std::string &licenceNumber() const { return m_sfzhm; }
    const std::string &authority() const { return m_fzjg; }

    // The rows, filled by the scene.
    RightDetailCell *XM = nullptr;
    RightDetailCell *SFZHM = nullptr;
    RightDetailCell *ZJCX = nullptr;
    RightDetailCell *YXQZ = nullptr;
    RightDetailCell *JSZZT = nullptr;
    RightDetailCell *FZJG = nullptr;
    RightDetailCell *SYXQ = nullptr;
    RightDetailCell *QFRQ = nullptr;

private:
    std::string m_sfzhm;
    std::string m_fzjg;
};
