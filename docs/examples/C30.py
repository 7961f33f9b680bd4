import openseespy.opensees as ops
# C30, GB 50010-2010 curves; N, mm, MPa
ops.uniaxialMaterial('ConcreteD', 1, -20.1, -0.0014711280049382203, 2.01, 9.476309306647524e-05, 30000, 0.7504213708935016, 1.2605111999999998)
