// Merged scenery, which is already placed and tinted.

void main()
{
    Shade(position, normalAndJoint.xyz, vec3(1.0), PropFootShade);
}
