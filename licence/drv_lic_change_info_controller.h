#pragma once
// The contact change of a bound driving licence.

#include <functional>
#include <string>

#include "app/kit/contact_change_controller.h"
#include "service/jz_info.h"
#include "service/jzxx_info.h"

// The licence chosen on the licence selection; on loading its full record is read in the
// background and shown (whatever the outcome, without a message). A submission sends the change
// for the record's authority, the current user's identity number and the record's mobile
// number as the former one.
class DrvLicChangeInfoController : public ContactChangeController
{
public:
    DrvLicChangeInfoController();

    // The entry operation: keeps a copy of the chosen licence. Call it before the screen loads.
    void loadInfo(JZ_Info info);

    // Empties the pick lists and starts reading the licence's full record.
    void viewDidLoad() override;

    const JZ_Info &licence() const { return _jzInfo; }
    const JZXX_Info &licenceRecord() const { return _jzxxInfo; }

protected:
    std::string recordDivision() const override { return _jzxxInfo.LXZSXZQH; }
    std::string recordMobile() const override { return _jzxxInfo.SJHM; }
    std::string recordTelephone() const override { return _jzxxInfo.LXDH; }
    std::function<Outcome()> changeCall(const ContactChange &change) override;

private:
    JZ_Info _jzInfo;
    JZXX_Info _jzxxInfo;
};
