#pragma once
// Objects that number their labels (data text with a serial token and
// barcodes with a serial source) carry a serial value with a start and a
// step. The label print engine drives it: BeginPrint (TDZGraphic) puts it
// back to its start value, AdvanceSerial adds the step once, and
// AdvanceOnPrint says whether the object adds the step itself after each
// PrintTo. The engine sets AdvanceOnPrint for every run.
namespace ornis {

class TSerialNumbered {
 public:
  virtual ~TSerialNumbered() = default;

  virtual void AdvanceSerial() = 0;
  virtual bool AdvanceOnPrint() const = 0;
  virtual void SetAdvanceOnPrint(bool value) = 0;
};

}  // namespace ornis
